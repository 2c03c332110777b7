#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "platform/library.h"
#include "platform/sdl/handles.h"

namespace zv::sdl {

// A text as it is to be set. It is set in white, and gets its colour when it is drawn.
struct TextImage {
  std::string text;
  Font font;
  int size;  // in points, as is the width at which it wraps
  double width;
  Align align;
  double density;  // pixels to a point
  auto operator<=>(const TextImage&) const = default;
};

// Sets texts in the library's fonts.
class Lettering {
 public:
  explicit Lettering(const Library& library);
  ~Lettering();

  Surface set(const TextImage& image);

 private:
  TTF_Font& face(Font font);

  const Library& library_;
  std::map<Font, Handle<TTF_Font, TTF_CloseFont>> faces_;
};

}  // namespace zv::sdl
