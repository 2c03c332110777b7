#include "platform/sdl/renderer.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "platform/sdl/lay.h"
#include "platform/sdl/shade.h"

namespace zv::sdl {
namespace {

bool nearly(double a, double b) { return std::abs(a - b) < 1e-6; }
int nearest(double pixels) { return static_cast<int>(std::floor(pixels + 0.5)); }
Uint8 opacity(double alpha) { return static_cast<Uint8>(nearest(alpha * SDL_ALPHA_OPAQUE)); }

SDL_Rect wholePixels(const Rect& box) {
  const int left = nearest(box.left), top = nearest(box.top);
  return {left, top, nearest(box.right) - left, nearest(box.bottom) - top};
}

SDL_RendererFlip flipping(bool across, bool down) {
  return static_cast<SDL_RendererFlip>((across ? SDL_FLIP_HORIZONTAL : 0) | (down ? SDL_FLIP_VERTICAL : 0));
}

PixelSize sizeOf(SDL_Texture& texture) {
  PixelSize size;
  SDL_QueryTexture(&texture, nullptr, nullptr, &size.width, &size.height);
  return size;
}

// The part of a field's box that its text fills, which is known only once the text is set.
Rect textBox(const Stamp& stamp, Align align, PixelSize size) {
  const double width = size.width / stamp.density;
  const double spare = stamp.box.width() - width;
  const double left = stamp.box.left + (align == Align::Left     ? 0
                                        : align == Align::Centre ? spare / 2
                                                                 : spare);
  return {left, stamp.box.top, left + width, stamp.box.top + size.height / stamp.density};
}

bool hasTransparency(SDL_Texture& texture) {
  Uint32 format = 0;
  SDL_QueryTexture(&texture, &format, nullptr, nullptr, nullptr);
  return SDL_ISPIXELFORMAT_ALPHA(format);
}

// The target's own pixels, and the share of the whole that they are (Renderer::drawAtShare).
std::pair<PixelSize, double> heldSize(SDL_Renderer& target) {
  PixelSize size;
  SDL_GetRendererOutputSize(&target, &size.width, &size.height);
  float share = 1;
  SDL_RenderGetScale(&target, &share, nullptr);
  return {size, share};
}

// The pixels that a copy may change: the clip's, or else the whole picture's.
SDL_Rect drawable(SDL_Renderer& target) {
  SDL_Rect area{};
  if (SDL_RenderIsClipEnabled(&target)) {
    SDL_RenderGetClipRect(&target, &area);
  } else {
    // Beyond them, where a share of them is drawn on, nothing is seen.
    const auto [size, share] = heldSize(target);
    area.w = static_cast<int>(std::ceil(size.width / share));
    area.h = static_cast<int>(std::ceil(size.height / share));
  }
  return area;
}

// The whole pixels of the texture, along one axis, that land on [from, to) of a copy that puts the texture's
// `size` pixels on [start, start + length), with one more on either side for the filter to blend with.
std::pair<int, int> sourceSpan(double start, double length, int size, double from, double to, bool flipped) {
  const double scale = length / size;
  int first = std::max(0, static_cast<int>(std::floor((from - start) / scale)) - 1);
  int last = std::min(size, static_cast<int>(std::ceil((to - start) / scale)) + 1);
  if (flipped) std::tie(first, last) = std::pair{size - last, size - first};
  return {first, last};
}

// Where an upright copy lands, in whole pixels.
SDL_Rect placeUpright(const Stamp& stamp, PixelSize size) {
  const Matrix& m = stamp.matrix;
  const SDL_Rect place = wholePixels(m(stamp.box));
  if (nearly(std::abs(m.a), stamp.density) && nearly(std::abs(m.d), stamp.density)) {
    // Pixel for pixel wherever it stands, or its size would flicker with the rounding as it moves.
    return {place.x, place.y, size.width, size.height};
  }
  return place;
}

// The software renderer draws any copy with a flip through a turned copy of the whole picture, made anew each
// time, which for a scene's layer costs more than drawing it.
void copyMaybeFlipped(SDL_Renderer& target, SDL_Texture& texture, const SDL_Rect* part, const SDL_FRect& onto,
                      bool across, bool down) {
  if (across || down) {
    SDL_RenderCopyExF(&target, &texture, part, &onto, 0, nullptr, flipping(across, down));
  } else {
    SDL_RenderCopyF(&target, &texture, part, &onto);
  }
}

// Only the parts of the picture that draw anything, pixel for pixel: what lies between them is see-through.
void copyParts(SDL_Renderer& target, SDL_Texture& texture, const std::vector<SDL_Rect>& parts,
               const SDL_Rect& place) {
  for (const SDL_Rect& part : parts) {
    const SDL_Rect onto{place.x + part.x, place.y + part.y, part.w, part.h};
    SDL_RenderCopy(&target, &texture, &part, &onto);
  }
}

void copyUpright(SDL_Renderer& target, const Fetched& image, const Stamp& stamp) {
  SDL_Texture& texture = *image.texture;
  const Matrix& m = stamp.matrix;
  const bool across = m.a < 0, down = m.d < 0;
  const PixelSize size = sizeOf(texture);
  const SDL_Rect place = placeUpright(stamp, size);
  const SDL_Rect inSight = drawable(target);
  SDL_Rect seen{};
  if (!SDL_IntersectRect(&place, &inSight, &seen)) return;
  const bool stretched = place.w != size.width || place.h != size.height;
  if (!stretched && !across && !down && image.parts && !image.parts->empty()) {
    return copyParts(target, texture, *image.parts, place);
  }
  if (!stretched || SDL_RectEquals(&seen, &place)) {
    const SDL_FRect whole{static_cast<float>(place.x), static_cast<float>(place.y),
                          static_cast<float>(place.w), static_cast<float>(place.h)};
    return copyMaybeFlipped(target, texture, nullptr, whole, across, down);
  }
  // A stretched copy is stretched whole before it is cut to the screen: one shown four times as large, as
  // Feard's light is, would cost many screens' worth of pixels. Only what comes into sight is stretched.
  const auto [left, right] = sourceSpan(place.x, place.w, size.width, seen.x, seen.x + seen.w, across);
  const auto [top, bottom] = sourceSpan(place.y, place.h, size.height, seen.y, seen.y + seen.h, down);
  const double scaleX = static_cast<double>(place.w) / size.width;
  const double scaleY = static_cast<double>(place.h) / size.height;
  const SDL_Rect part{left, top, right - left, bottom - top};
  const double partLeft = across ? size.width - right : left, partTop = down ? size.height - bottom : top;
  const SDL_FRect onto{static_cast<float>(place.x + partLeft * scaleX),
                       static_cast<float>(place.y + partTop * scaleY), static_cast<float>(part.w * scaleX),
                       static_cast<float>(part.h * scaleY)};
  copyMaybeFlipped(target, texture, &part, onto, across, down);
}

// The box that an upright copy of a flat picture would cover, filled with its colour.
void fillUpright(const Target& target, std::uint32_t pixel, PixelSize size, const Stamp& stamp) {
  const auto channel = [&](int shift, Uint8 by) {
    return static_cast<Uint8>(((pixel >> shift) & 0xff) * by / SDL_ALPHA_OPAQUE);
  };
  const Uint8 alpha = opacity(static_cast<double>(pixel >> 24) / SDL_ALPHA_OPAQUE * stamp.alpha);
  target.fill(placeUpright(stamp, size), {channel(16, stamp.colour.red), channel(8, stamp.colour.green),
                                          channel(0, stamp.colour.blue), alpha});
}

// A see-through copy, upright, unflipped, untinted and at the picture's own size, laid on the target's pixels
// where the game can reach them.
bool layUpright(const Target& target, SDL_Texture& texture, const Stamp& stamp) {
  const Matrix& m = stamp.matrix;
  if (m.a < 0 || m.d < 0 || stamp.colour != Colour::hex(0xffffff)) return false;
  const PixelSize size = sizeOf(texture);
  const SDL_Rect place = placeUpright(stamp, size);
  return place.w == size.width && place.h == size.height &&
         target.lay(texture, {place.x, place.y}, opacity(stamp.alpha));
}

void copyTurned(SDL_Renderer& target, SDL_Texture& texture, const Stamp& stamp) {
  const Matrix& m = stamp.matrix;
  const Point half{stamp.box.width() * std::hypot(m.a, m.b) / 2,
                   stamp.box.height() * std::hypot(m.c, m.d) / 2};
  const Point corner = m(stamp.box.centre()) - half;
  const SDL_Rect place{nearest(corner.x), nearest(corner.y), nearest(2 * half.x), nearest(2 * half.y)};
  if (SDL_RectEmpty(&place)) return;
  const double degrees = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
  SDL_RenderCopyEx(&target, &texture, nullptr, &place, degrees, nullptr,
                   flipping(false, m.a * m.d < m.b * m.c));
}

// Triangles could draw every case, but the software renderer draws them slowly and unfiltered.
void copySheared(SDL_Renderer& target, SDL_Texture& texture, const Stamp& stamp) {
  const auto corner = [&](float across, float down) {
    const Point at =
        stamp.matrix(stamp.box.topLeft() + Point{across * stamp.box.width(), down * stamp.box.height()});
    return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                      {stamp.colour.red, stamp.colour.green, stamp.colour.blue, opacity(stamp.alpha)},
                      {across, down}};
  };
  const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&target, &texture, corners, std::ssize(corners), triangles, std::ssize(triangles));
}

void copy(const Target& on, const Fetched& image, const Stamp& stamp) {
  SDL_Renderer& target = on.renderer;
  SDL_Texture& texture = *image.texture;
  const Matrix& m = stamp.matrix;
  const bool upright = m.b == 0 && m.c == 0;
  if (upright && image.flat) return fillUpright(on, *image.flat, sizeOf(texture), stamp);
  SDL_SetTextureColorMod(&texture, stamp.colour.red, stamp.colour.green, stamp.colour.blue);
  SDL_SetTextureAlphaMod(&texture, opacity(stamp.alpha));
  const bool coversAll = upright && stamp.alpha >= 1 && !hasTransparency(texture);
  SDL_SetTextureBlendMode(&texture, coversAll ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (upright && !coversAll && layUpright(on, texture, stamp)) return;
  if (upright) {
    copyUpright(target, image, stamp);
  } else if (nearly(m.a * m.c + m.b * m.d, 0)) {
    copyTurned(target, texture, stamp);
  } else {
    copySheared(target, texture, stamp);
  }
}

void copyMasked(const Target& target, const Fetched& image, const Stamp& stamp, const Viewport& viewport) {
  for (const Rect& box : *stamp.shown) {
    const SDL_Rect opening = wholePixels(viewport.toPixels(box).intersection(stamp.matrix(stamp.box)));
    if (SDL_RectEmpty(&opening)) continue;
    SDL_RenderSetClipRect(&target.renderer, &opening);
    copy(target, image, stamp);
  }
  SDL_RenderSetClipRect(&target.renderer, nullptr);
}

// Menus and scenery wait outside the play area, further out than any bar of the game's own can reach.
void blackOutFarMargins(SDL_Renderer& target, const Viewport& viewport) {
  constexpr double widestMargin = 192;  // points
  SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&target, 0, 0, 0, SDL_ALPHA_OPAQUE);
  const Rect& all = viewport.inSight;
  for (const Rect& margin : {Rect{all.left, all.top, playArea.left - widestMargin, all.bottom},
                             Rect{playArea.right + widestMargin, all.top, all.right, all.bottom},
                             Rect{all.left, all.top, all.right, playArea.top - widestMargin},
                             Rect{all.left, playArea.bottom + widestMargin, all.right, all.bottom}}) {
    const SDL_Rect pixels = wholePixels(viewport.toPixels(margin));
    if (margin.width() > 0 && margin.height() > 0) SDL_RenderFillRect(&target, &pixels);
  }
}

}  // namespace

Viewport Renderer::viewport() const { return Viewport(wholeSize()); }

PixelSize Renderer::wholeSize() const {
  const auto [size, share] = heldSize(target_.renderer);
  return share < 1 ? wholeOf(size, share, whole_) : size;
}

void Renderer::drawAtShare(double share) {
  // On the processor the game lays some pictures into SDL's own pixels, which know no share.
  if (target_.pixels) return;
  whole_ = wholeSize();
  const auto across = static_cast<float>(share);
  SDL_RenderSetScale(&target_.renderer, across, across);
}

bool Renderer::draw(const Node& stage) {
  const Viewport view = viewport();
  DrawList list(view);
  stage.paint(list);
  if (!drawList(list.images, list.stamps, view, list.coming)) return false;
  // While the game waits for its next frame.
  textures_.prepare(list.next);
  last_ = {std::move(list.images), std::move(list.stamps)};
  return true;
}

bool Renderer::drawLastWith(const Node& over) {
  const Viewport view = viewport();
  DrawList list(view);
  over.paint(list);
  Shown both = last_;
  both.images.insert(both.images.end(), list.images.begin(), list.images.end());
  both.stamps.insert(both.stamps.end(), list.stamps.begin(), list.stamps.end());
  return drawList(both.images, both.stamps, view);
}

// A text's stamp is narrowed to its text here, which leaves it the same when it is drawn again.
bool Renderer::drawList(const std::vector<Image>& images, std::vector<Stamp>& stamps, const Viewport& view,
                        const std::vector<PictureImage>& coming) {
  const std::optional<std::vector<Fetched>> fetched = textures_.fetch(images, coming);
  if (!fetched) return false;
  const std::vector<Fetched>& textures = *fetched;

  SDL_SetRenderDrawColor(&target_.renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&target_.renderer);
  for (std::size_t i = 0; i < textures.size(); ++i) {
    Stamp& stamp = stamps[i];
    if (const auto* text = std::get_if<TextImage>(&images[i])) {
      stamp.box = textBox(stamp, text->align, sizeOf(*textures[i].texture));
    }
    if (stamp.shown) {
      copyMasked(target_, textures[i], stamp, view);
    } else {
      copy(target_, textures[i], stamp);
    }
  }
  blackOutFarMargins(target_.renderer, view);
  return true;
}

void Renderer::foresee(const std::vector<ArtName>& symbols, std::size_t coming) {
  const double density = viewport().scale;
  std::vector<std::shared_ptr<const Symbol>> held;  // while their pictures' files are looked for
  std::vector<PictureImage> pictures;
  std::size_t comingPictures = 0;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const Frame& first = held.emplace_back(library_.share(symbols[i]))->frames.front();
    if (!first.picture) continue;
    pictures.push_back(DrawList::imageOf(first, density));
    if (i < coming) ++comingPictures;
  }
  textures_.foresee(pictures, comingPictures);
}

void Renderer::wash(const Rect& box, Colour colour, double alpha) {
  target_.fill(wholePixels(viewport().toPixels(box)),
               {colour.red, colour.green, colour.blue, opacity(alpha)});
}

void Target::fill(const SDL_Rect& box, SDL_Color colour) const {
  if (colour.a != SDL_ALPHA_OPAQUE && pixels) {
    SDL_Rect seen{};
    const SDL_Rect inSight = drawable(renderer);
    if (!SDL_IntersectRect(&box, &inSight, &seen)) return;
    // What the renderer was asked to draw below must be there first.
    SDL_RenderFlush(&renderer);
    if (SDL_Surface* picture = pixels(); picture && shade(*picture, seen, colour)) return;
  }
  SDL_SetRenderDrawBlendMode(&renderer,
                             colour.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(&renderer, &box);
}

bool Target::lay(SDL_Texture& picture, SDL_Point at, Uint8 opacity) const {
  Uint32 kind = 0;
  PixelSize size;
  SDL_QueryTexture(&picture, &kind, nullptr, &size.width, &size.height);
  // Only what is laid is opened: SDL blends a texture that has been opened by other sums, a shade apart.
  if (!pixels || kind != SDL_PIXELFORMAT_ARGB8888) return false;
  void* laid = nullptr;
  int pitch = 0;
  // Only a texture that the game may write is open to reading; the rest are left to SDL.
  if (SDL_LockTexture(&picture, nullptr, &laid, &pitch) != 0) return false;
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(laid, size.width, size.height, 32, pitch, kind));
  SDL_UnlockTexture(&picture);
  if (!view) return false;
  // What the renderer was asked to draw below must be there first.
  SDL_RenderFlush(&renderer);
  SDL_Surface* screen = pixels();
  return screen && sdl::lay(*screen, *view, at, drawable(renderer), opacity);
}

}  // namespace zv::sdl
