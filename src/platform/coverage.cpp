#include "platform/coverage.h"

#include <cmath>

namespace zv {
namespace {

Mask sample(const Node& node, const Rect& area) {
  Mask covered(static_cast<int>(area.width()), static_cast<int>(area.height()));
  node.anyShape(node.worldMatrix(), [&](const Node::Shape& shape, const Matrix& placed) {
    const Matrix toShape = placed.inverse() * Matrix{.tx = area.left + 0.5, .ty = area.top + 0.5};
    for (int y = 0; y < covered.height(); ++y) {
      for (int x = 0; x < covered.width(); ++x) {
        if (shape.covers(toShape(Point{x, y}))) covered.set(x, y);
      }
    }
    return false;
  });
  return covered;
}

// One box for each run of set bits, grown downwards for as long as the next row has the very same run.
std::vector<Rect> boxesOf(const Mask& mask) {
  std::vector<Rect> boxes;
  std::vector<Rect> growing(mask.width());  // by left edge
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if (!mask.at(x, y)) continue;
      const int left = x;
      while (mask.at(x, y)) ++x;
      Rect& box = growing[left];
      if (box.bottom == y && box.right == x) {
        ++box.bottom;
      } else {
        if (!box.empty()) boxes.push_back(box);
        box = {left, y, x, y + 1};
      }
    }
  }
  for (const Rect& box : growing) {
    if (!box.empty()) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace

std::vector<Rect> coveredBoxes(const Node& node, const Rect& within) {
  const Rect exact = node.bounds().intersection(within);
  if (exact.empty()) return {};
  const Rect area{std::floor(exact.left), std::floor(exact.top), std::ceil(exact.right),
                  std::ceil(exact.bottom)};
  std::vector<Rect> boxes = boxesOf(sample(node, area));
  for (Rect& box : boxes) box = box.moved(area.topLeft());
  return boxes;
}

}  // namespace zv
