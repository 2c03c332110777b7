/*
 * Draws through SDL's software renderer into a surface in memory, whose pixels can then be read
 * back or saved.
 */
#include "platform/sdl/camera.h"

#include <SDL_image.h>

#include "platform/sdl/images.h"

namespace zv::sdl {

// Each member is built on the one before it, so their order in the class matters.
Camera::Camera(const Library& library, PixelSize size, std::size_t textureBudget)
    : picture_(made(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888),
                    "picture")),
      target_(made(SDL_CreateSoftwareRenderer(picture_.get()), "renderer")),
      renderer_({*target_, [picture = picture_.get()] { return picture; }}, library, textureBudget) {}

SDL_Surface& Camera::finishedPicture() {
  // SDL may hold drawing commands back in a batch; without this the pixels could lack the latest
  // ones.
  SDL_RenderFlush(target_.get());
  return *picture_;
}

Colour Camera::pixel(int x, int y) { return Colour::hex(pixelRow(finishedPicture(), y)[x]); }

bool Camera::savePng(const std::filesystem::path& file) {
  return IMG_SavePNG(&finishedPicture(), file.c_str()) == 0;
}

}  // namespace zv::sdl
