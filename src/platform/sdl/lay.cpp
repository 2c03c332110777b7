#include "platform/sdl/lay.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/sdl/weigh.h"

namespace zv::sdl {
namespace {

// SDL's own sums, each rounded down: the pixel's alpha weighed by the opacity, then each channel of the
// picture by that alpha and of what is there by what it leaves.
std::uint32_t laidPixel(std::uint32_t there, std::uint32_t next, std::uint32_t opacity) {
  const std::uint32_t alpha = weighed(next >> 24, opacity), left = SDL_ALPHA_OPAQUE - alpha;
  const std::uint32_t redBlue = weighed(redAndBlue(next), alpha) + weighed(redAndBlue(there), left);
  const std::uint32_t greenOnly = weighed(green(next), alpha) + weighed(green(there), left);
  return (there & 0xff000000) | redBlue | greenOnly << 8;
}

// At full opacity SDL takes another path, by other sums: a clear pixel leaves what is there and an opaque
// one takes its place; in between, each channel of the picture is weighed by its alpha and of what is there
// by what it leaves, each out of 256 and rounded down.
std::uint32_t overPixel(std::uint32_t there, std::uint32_t next) {
  const std::uint32_t alpha = next >> 24, left = SDL_ALPHA_OPAQUE - alpha;
  if (alpha == 0) return there;
  if (alpha == SDL_ALPHA_OPAQUE) return (there & 0xff000000) | (next & 0x00ffffff);
  const auto share = [](std::uint32_t pair, std::uint32_t by) { return (pair * by >> 8) & 0x00ff00ff; };
  const std::uint32_t redBlue = share(redAndBlue(next), alpha) + share(redAndBlue(there), left);
  const std::uint32_t greenOnly = (green(next) * alpha >> 8) + (green(there) * left >> 8);
  return (there & 0xff000000) | redBlue | greenOnly << 8;
}

#if defined(__SSE2__)
// Two pixels in 16-bit lanes. The alpha of what is there is weighed by 255 and kept, as it is above.
__m128i laidPair(__m128i there, __m128i next, __m128i opacity) {
  const __m128i colours = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(next, 0xff), 0xff);
  const __m128i alpha = _mm_and_si128(weighed(alphas, opacity), colours);
  const __m128i left = _mm_sub_epi16(_mm_set1_epi16(SDL_ALPHA_OPAQUE), alpha);
  return _mm_add_epi16(weighed(next, alpha), weighed(there, left));
}

// Four pixels at a time, to the same values as one at a time.
std::size_t layFours(std::uint32_t* row, const std::uint32_t* laid, std::size_t count,
                     std::uint32_t opacity) {
  const __m128i by = _mm_set1_epi16(static_cast<short>(opacity)), zero = _mm_setzero_si128();
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    auto* four = reinterpret_cast<__m128i*>(row + i);
    const __m128i there = _mm_loadu_si128(four);
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(laid + i));
    _mm_storeu_si128(
        four, _mm_packus_epi16(laidPair(_mm_unpacklo_epi8(there, zero), _mm_unpacklo_epi8(next, zero), by),
                               laidPair(_mm_unpackhi_epi8(there, zero), _mm_unpackhi_epi8(next, zero), by)));
  }
  return i;
}

// Two pixels in 16-bit lanes at full opacity, as overPixel weighs those in between.
__m128i overPair(__m128i there, __m128i next) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(next, 0xff), 0xff);
  const __m128i left = _mm_sub_epi16(_mm_set1_epi16(SDL_ALPHA_OPAQUE), alpha);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(next, alpha), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(there, left), 8));
}

// Four pixels at a time at full opacity, the clear and the opaque among them picked out as overPixel does.
std::size_t overFours(std::uint32_t* row, const std::uint32_t* laid, std::size_t count) {
  const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(SDL_ALPHA_OPAQUE);
  const __m128i colours = _mm_set1_epi32(0x00ffffff);
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    auto* four = reinterpret_cast<__m128i*>(row + i);
    const __m128i there = _mm_loadu_si128(four);
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(laid + i));
    const __m128i blended =
        _mm_packus_epi16(overPair(_mm_unpacklo_epi8(there, zero), _mm_unpacklo_epi8(next, zero)),
                         overPair(_mm_unpackhi_epi8(there, zero), _mm_unpackhi_epi8(next, zero)));
    const __m128i alpha = _mm_srli_epi32(next, 24);
    const __m128i full = _mm_cmpeq_epi32(alpha, opaque), clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i picked = _mm_or_si128(_mm_and_si128(full, next), _mm_andnot_si128(full, blended));
    const __m128i seen = _mm_or_si128(_mm_and_si128(clear, there), _mm_andnot_si128(clear, picked));
    _mm_storeu_si128(four, _mm_or_si128(_mm_and_si128(seen, colours), _mm_andnot_si128(colours, there)));
  }
  return i;
}
#else
std::size_t layFours(std::uint32_t*, const std::uint32_t*, std::size_t, std::uint32_t) { return 0; }
std::size_t overFours(std::uint32_t*, const std::uint32_t*, std::size_t) { return 0; }
#endif

void layPixels(std::uint32_t* row, const std::uint32_t* laid, std::size_t count, std::uint32_t opacity) {
  if (opacity == SDL_ALPHA_OPAQUE) {
    for (std::size_t i = overFours(row, laid, count); i < count; ++i) row[i] = overPixel(row[i], laid[i]);
    return;
  }
  for (std::size_t i = layFours(row, laid, count, opacity); i < count; ++i) {
    row[i] = laidPixel(row[i], laid[i], opacity);
  }
}

// A see-through picture such as a screen's static is mostly clear, and a run of clear pixels is passed over
// at the cost of reading it; a wall or the top layer of a scene is mostly clear or opaque, and at full
// opacity a run of opaque pixels is copied.
void layRow(std::span<std::uint32_t> row, const std::uint32_t* laid, std::uint32_t opacity) {
  constexpr std::size_t run = 16;
  std::size_t i = 0;
  for (; i + run <= row.size(); i += run) {
    std::uint32_t any = 0, all = ~0u;
    for (std::size_t j = 0; j < run; ++j) {
      any |= laid[i + j];
      all &= laid[i + j];
    }
    if (any >> 24 == 0) continue;
    if (all >> 24 == SDL_ALPHA_OPAQUE && opacity == SDL_ALPHA_OPAQUE) {
      for (std::size_t j = i; j < i + run; ++j) row[j] = (row[j] & 0xff000000) | (laid[j] & 0x00ffffff);
      continue;
    }
    layPixels(row.data() + i, laid + i, run, opacity);
  }
  layPixels(row.data() + i, laid + i, row.size() - i, opacity);
}

std::uint32_t* rowOf(const SDL_Surface& picture, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(picture.pixels) + y * picture.pitch);
}

}  // namespace

bool lay(SDL_Surface& picture, const SDL_Surface& laid, SDL_Point at, const SDL_Rect& within, Uint8 opacity) {
  if (picture.format->format != SDL_PIXELFORMAT_RGB888 || laid.format->format != SDL_PIXELFORMAT_ARGB8888)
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
