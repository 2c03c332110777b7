#include "platform/sdl/lettering.h"

#include <cmath>

#include "platform/sdl/images.h"

namespace zv::sdl {
namespace {

constexpr int pointsPerInch = 72;

int wrappedAlign(Align align) {
  if (align == Align::Centre) return TTF_WRAPPED_ALIGN_CENTER;
  return align == Align::Left ? TTF_WRAPPED_ALIGN_LEFT : TTF_WRAPPED_ALIGN_RIGHT;
}

}  // namespace

Lettering::Lettering(const Library& library) : library_(library) { TTF_Init(); }

Lettering::~Lettering() {
  faces_.clear();
  TTF_Quit();
}

TTF_Font& Lettering::face(Font font) {
  auto& face = faces_[font];
  if (!face) {
    const std::filesystem::path file = library_.fontFile(font);
    face.reset(made(TTF_OpenFont(file.c_str(), TextStyle{}.size), file));
    // Letters that are not fitted to whole pixels take the same room, and so wrap alike, at every scale.
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return *face;
}

Surface Lettering::set(const TextImage& image) {
  TTF_Font& font = face(image.font);
  const auto dotsPerInch = static_cast<unsigned>(std::max(1.0, std::round(pointsPerInch * image.density)));
  TTF_SetFontSizeDPI(&font, image.size, dotsPerInch, dotsPerInch);
  TTF_SetFontWrappedAlign(&font, wrappedAlign(image.align));
  const auto width = static_cast<Uint32>(std::ceil(image.width * image.density));
  Surface text(TTF_RenderUTF8_Blended_Wrapped(&font, image.text.c_str(), {255, 255, 255, 255}, width));
  // SDL_ttf calls it an error when there is nothing to see.
  return text ? std::move(text) : blankImage({1, 1});
}

}  // namespace zv::sdl
