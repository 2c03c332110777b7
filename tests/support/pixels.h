#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/sdl/handles.h"

// Pictures for testing what is drawn on the processor, pixel for pixel.
namespace zv::sdl {

inline std::uint32_t& pixel(const SDL_Surface& picture, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(picture.pixels) + y * picture.pitch)[x];
}

// Every value of every channel across a row, each row mixing the channels differently, and, where the kind
// has it, every alpha down the picture's rows and across its columns.
inline Surface everyValue(Uint32 kind, int width, int height, int turn) {
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kind));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = (x + turn) & 0xff, alpha = (x * 7 + y * 31) & 0xff;
      pixel(*picture, x, y) = alpha << 24 | v << 16 | ((v * (y + 3)) & 0xff) << 8 | (255 - v);
    }
  }
  return picture;
}

// The largest difference of the two pictures in any colour channel, alpha aside.
inline int largestDifference(const SDL_Surface& a, const SDL_Surface& b) {
  int largest = 0;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      for (const int shift : {0, 8, 16}) {
        const int one = (pixel(a, x, y) >> shift) & 0xff, other = (pixel(b, x, y) >> shift) & 0xff;
        largest = std::max(largest, std::abs(one - other));
      }
    }
  }
  return largest;
}

}  // namespace zv::sdl
