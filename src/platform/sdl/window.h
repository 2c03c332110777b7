#pragma once

#include "platform/sdl/renderer.h"

namespace zv::sdl {

// The game's resizable window.
class Window {
 public:
  Window(const char* title, const Library& library);

  // False, and showing what it showed before, while a picture to be shown has not arrived, or, where there
  // are no threads, is still being decoded.
  bool show(const Node& stage);
  // See Renderer::foresee.
  void foresee(const std::vector<ArtName>& symbols, std::size_t coming) {
    renderer_.foresee(symbols, coming);
  }
  // Whether the last picture that could not be shown waits for a file, and not only for decoding.
  bool awaitsFiles() const { return renderer_.textures().awaitingFiles(); }
  // The last picture that `show` showed, with `over` on top; false if even that cannot be drawn.
  bool showLastWith(const Node& over);
  // See Renderer::drawAtShare.
  void drawAtShare(double share) { renderer_.drawAtShare(share); }
  // Where the play area lies, in the units in which SDL gives the pointer's position.
  Viewport pointerViewport() const;

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> target_;
  Renderer renderer_;
};

}  // namespace zv::sdl
