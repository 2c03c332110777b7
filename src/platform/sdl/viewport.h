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
