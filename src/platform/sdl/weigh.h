#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The one sum that SDL's software renderer blends by: a channel weighed by an opacity, both out of 255,
// rounded down. Shades and faint pictures are laid with it on the processor to the very values SDL gives,
// several channels at a time in place of one.
namespace zv::sdl {

// Each 16-bit half of `pair` holds a channel of at most 255, weighed by `by`, also at most 255. A product
// is at most 65,025, and (p + 1 + p / 256) / 256 is p / 255 rounded down over that whole range, with no carry
// out of its half: so two channels of a pixel are weighed in one 32-bit word.
constexpr std::uint32_t weighed(std::uint32_t pair, std::uint32_t by) {
  const std::uint32_t product = pair * by;
  return ((product + 0x00010001 + ((product >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}

// The red and blue of a pixel, and its green, each in a half of its own.
constexpr std::uint32_t redAndBlue(std::uint32_t pixel) { return pixel & 0x00ff00ff; }
constexpr std::uint32_t green(std::uint32_t pixel) { return (pixel >> 8) & 0xff; }

#if defined(__SSE2__)
// The same for eight channels of two pixels at once, in 16-bit lanes.
inline __m128i weighed(__m128i channels, __m128i by) {
  const __m128i product = _mm_mullo_epi16(channels, by);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, 8)),
                        8);
}
#endif

}  // namespace zv::sdl
