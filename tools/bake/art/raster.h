#pragma once

#include <string>

#include "bake/art/drawing.h"
#include "platform/mask.h"

namespace zv {

// A drawing as the game gets it, trimmed to the whole points that it touches.
struct Raster {
  Rect bounds;  // empty when it touches none
  Mask mask;
  std::string webp;
};

// `source` takes the blame if the drawing cannot be drawn.
Raster rasterise(const Drawing& drawing, const Element& source);

// Only the bounds that `rasterise` would give.
Rect inkBounds(const Drawing& drawing, const Element& source);

}  // namespace zv
