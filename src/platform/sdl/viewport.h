#pragma once

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace zv::sdl {

struct PixelSize {
  int width = 0;
  int height = 0;
  auto operator<=>(const PixelSize&) const = default;
};

inline PixelSize playAreaAt(double scale) {
  return {static_cast<int>(std::lround(playArea.width() * scale)),
          static_cast<int>(std::lround(playArea.height() * scale))};
}

// The whole of a surface that holds a share of the pixels across that `before` held, from its own: the pixels
// held are rounded to whole ones, and the whole brought back from them may be a pixel or two off `before`,
// where the same size is meant. Beyond that the surface itself has changed.
inline PixelSize wholeOf(PixelSize held, double share, PixelSize before) {
  const PixelSize whole{static_cast<int>(std::lround(held.width / share)),
                        static_cast<int>(std::lround(held.height / share))};
  const int rounding = static_cast<int>(std::ceil(1 / share));
  const bool asBefore =
      std::abs(whole.width - before.width) <= rounding && std::abs(whole.height - before.height) <= rounding;
  return asBefore ? before : whole;
}

// The play area at the largest uniform scale that fits a surface, in its middle.
struct Viewport {
  explicit Viewport(PixelSize size)
      : scale(std::min(size.width / playArea.width(), size.height / playArea.height())),
        toPixels{.a = scale,
                 .d = scale,
                 .tx = std::round((size.width - playArea.width() * scale) / 2),
                 .ty = std::round((size.height - playArea.height() * scale) / 2)},
        inSight(toPixels.inverse()(Rect{0, 0, size.width, size.height})) {}

  double scale;  // pixels to a point
  Matrix toPixels;
  Rect inSight;  // the play area with the margins around it
};

}  // namespace zv::sdl
