#include "platform/sdl/shade.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/sdl/weigh.h"

namespace zv::sdl {
namespace {

// SDL's own sums: each channel weighed by what the opacity leaves, and the colour by the opacity, each
// rounded down. The shade's share is the same for every pixel, and no channel's sum passes 255.
struct Shade {
  std::uint32_t left;   // of what is there
  std::uint32_t added;  // the colour's share, in a pixel's places

  std::uint32_t operator()(std::uint32_t pixel) const {
    return (pixel & 0xff000000) |
           ((weighed(redAndBlue(pixel), left) | weighed(green(pixel), left) << 8) + added);
  }
};

Shade shadeOf(SDL_Color colour) {
  const auto share = [&](Uint8 channel) { return weighed(channel, colour.a); };
  return {SDL_ALPHA_OPAQUE - std::uint32_t{colour.a},
          share(colour.r) << 16 | share(colour.g) << 8 | share(colour.b)};
}

#if defined(__SSE2__)
// Four pixels at a time; a pixel's own alpha is weighed by 255, which leaves it as it was.
std::size_t shadeFours(std::span<std::uint32_t> row, const Shade& shade) {
  const auto left = static_cast<short>(shade.left);
  const __m128i by = _mm_setr_epi16(left, left, left, 255, left, left, left, 255);
  const __m128i added = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(shade.added)), _mm_setzero_si128());
  const auto half = [&](__m128i channels) { return _mm_add_epi16(weighed(channels, by), added); };
  std::size_t i = 0;
  for (; i + 4 <= row.size(); i += 4) {
    auto* four = reinterpret_cast<__m128i*>(row.data() + i);
    const __m128i pixels = _mm_loadu_si128(four);
    _mm_storeu_si128(four, _mm_packus_epi16(half(_mm_unpacklo_epi8(pixels, _mm_setzero_si128())),
                                            half(_mm_unpackhi_epi8(pixels, _mm_setzero_si128()))));
  }
  return i;
}
#else
std::size_t shadeFours(std::span<std::uint32_t>, const Shade&) { return 0; }
#endif

}  // namespace

bool shade(SDL_Surface& picture, const SDL_Rect& box, SDL_Color colour) {
  if (picture.format->format != SDL_PIXELFORMAT_RGB888) return false;
  const SDL_Rect whole{0, 0, picture.w, picture.h};
  SDL_Rect area{};
  if (!SDL_IntersectRect(&box, &whole, &area)) return true;
  const Shade shaded = shadeOf(colour);
  if (SDL_MUSTLOCK(&picture) && SDL_LockSurface(&picture) != 0) return false;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(picture.pixels) + y * picture.pitch);
    const std::span<std::uint32_t> pixels(row + area.x, area.w);
    for (std::uint32_t& pixel : pixels.subspan(shadeFours(pixels, shaded))) pixel = shaded(pixel);
  }
  if (SDL_MUSTLOCK(&picture)) SDL_UnlockSurface(&picture);
  return true;
}

}  // namespace zv::sdl
