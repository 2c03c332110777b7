#include "platform/sdl/shade.h"

#include <array>
#include <cstdint>
#include <span>

namespace zv::sdl {
namespace {

// What a channel of each value becomes under the shade, put in its place in a pixel: SDL's own sums, the
// colour weighed by the opacity and the pixel by what the opacity leaves, each rounded down.
using Channel = std::array<std::uint32_t, 256>;

Channel shaded(Uint8 laid, Uint8 opacity, int shift) {
  const unsigned left = SDL_ALPHA_OPAQUE - opacity, added = unsigned{laid} * opacity / SDL_ALPHA_OPAQUE;
  Channel channel;
  for (unsigned value = 0; value < channel.size(); ++value) {
    channel[value] = (value * left / SDL_ALPHA_OPAQUE + added) << shift;
  }
  return channel;
}

}  // namespace

bool shade(SDL_Surface& picture, const SDL_Rect& box, SDL_Color colour) {
  if (picture.format->format != SDL_PIXELFORMAT_RGB888) return false;
  const SDL_Rect whole{0, 0, picture.w, picture.h};
  SDL_Rect area{};
  if (!SDL_IntersectRect(&box, &whole, &area)) return true;
  const Channel red = shaded(colour.r, colour.a, 16), green = shaded(colour.g, colour.a, 8),
                blue = shaded(colour.b, colour.a, 0);
  if (SDL_MUSTLOCK(&picture) && SDL_LockSurface(&picture) != 0) return false;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(picture.pixels) + y * picture.pitch);
    for (std::uint32_t& pixel : std::span(row + area.x, area.w)) {
      pixel =
          (pixel & 0xff000000) | red[(pixel >> 16) & 0xff] | green[(pixel >> 8) & 0xff] | blue[pixel & 0xff];
    }
  }
  if (SDL_MUSTLOCK(&picture)) SDL_UnlockSurface(&picture);
  return true;
}

}  // namespace zv::sdl
