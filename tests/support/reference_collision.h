#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/node.h"

namespace zv {

// The pixel test done the plain way: draw both into a bitmap the size of their overlap, one in red and one
// in green, and box the yellow. The tests prove PixelPerfect against it and the benchmark times both.
inline std::optional<Rect> referenceHitRect(const Node& a, const Node& b) {
  const Rect overlap = a.bounds().intersection(b.bounds());
  if (overlap.width() < 1 || overlap.height() < 1) return std::nullopt;
  const int width = static_cast<int>(overlap.width());
  const int height = static_cast<int>(overlap.height());

  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  const auto draw = [&](const Node& node, std::uint32_t colour) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (node.covers(overlap.topLeft() + Point{x + 0.5, y + 0.5})) pixels[y * width + x] |= colour;
      }
    }
  };
  draw(a, 0xffff0000);
  draw(b, 0xff00ff00);

  Rect yellow;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[y * width + x] == 0xffffff00) yellow = yellow.united({x, y, x + 1, y + 1});
    }
  }
  return yellow.empty() ? std::nullopt : std::optional(yellow);
}

}  // namespace zv
