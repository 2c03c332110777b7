#include "platform/sdl/lay.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace zv::sdl {
namespace {

// SDL's own sums, each rounded down: the pixel's alpha weighed by the opacity, then each channel of the
// picture by that alpha and of what is there by what it leaves. Written without branches, so that the
// compiler does several pixels at once.
std::uint32_t weighed(std::uint32_t there, std::uint32_t laid, std::uint32_t alpha, int shift) {
  const std::uint32_t from = (there >> shift) & 0xff, to = (laid >> shift) & 0xff;
  return (to * alpha / SDL_ALPHA_OPAQUE + from * (SDL_ALPHA_OPAQUE - alpha) / SDL_ALPHA_OPAQUE) << shift;
}

void layPixels(std::uint32_t* row, const std::uint32_t* laid, std::size_t count, std::uint32_t opacity) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t there = row[i], next = laid[i], alpha = (next >> 24) * opacity / SDL_ALPHA_OPAQUE;
    row[i] = (there & 0xff000000) | weighed(there, next, alpha, 16) | weighed(there, next, alpha, 8) |
             weighed(there, next, alpha, 0);
  }
}

// A see-through picture such as a screen's static is mostly clear, and a run of clear pixels is passed over
// at the cost of reading it.
void layRow(std::span<std::uint32_t> row, const std::uint32_t* laid, std::uint32_t opacity) {
  constexpr std::size_t run = 16;
  std::size_t i = 0;
  for (; i + run <= row.size(); i += run) {
    std::uint32_t seen = 0;
    for (std::size_t j = 0; j < run; ++j) seen |= laid[i + j];
    if (seen >> 24) layPixels(row.data() + i, laid + i, run, opacity);
  }
  layPixels(row.data() + i, laid + i, row.size() - i, opacity);
}

std::uint32_t* rowOf(const SDL_Surface& picture, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(picture.pixels) + y * picture.pitch);
}

}  // namespace

bool lay(SDL_Surface& picture, const SDL_Surface& laid, SDL_Point at, const SDL_Rect& within, Uint8 opacity) {
  if (picture.format->format != SDL_PIXELFORMAT_RGB888 || laid.format->format != SDL_PIXELFORMAT_ARGB8888 ||
      opacity == SDL_ALPHA_OPAQUE)
    return false;
  const SDL_Rect whole{0, 0, picture.w, picture.h}, place{at.x, at.y, laid.w, laid.h};
  SDL_Rect inSight{}, area{};
  if (!SDL_IntersectRect(&within, &whole, &inSight) || !SDL_IntersectRect(&place, &inSight, &area))
    return true;
  if (SDL_MUSTLOCK(&picture) && SDL_LockSurface(&picture) != 0) return false;
  for (int y = area.y; y < area.y + area.h; ++y) {
    layRow(std::span(rowOf(picture, y) + area.x, area.w), rowOf(laid, y - at.y) + (area.x - at.x), opacity);
  }
  if (SDL_MUSTLOCK(&picture)) SDL_UnlockSurface(&picture);
  return true;
}

}  // namespace zv::sdl
