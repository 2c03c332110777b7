#pragma once

#include <filesystem>

#include "platform/sdl/renderer.h"

namespace zv::sdl {

// The game's renderer with a picture in memory in place of a window.
class Camera {
 public:
  Camera(const Library& library, PixelSize size, std::size_t textureBudget = Renderer::usualBudget);

  Renderer& renderer() { return renderer_; }

  Colour pixel(int x, int y);
  [[nodiscard]] bool savePng(const std::filesystem::path& file);

 private:
  SDL_Surface& finishedPicture();

  Surface picture_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> target_;
  Renderer renderer_;
};

}  // namespace zv::sdl
