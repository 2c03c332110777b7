#include "platform/coverage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace zv {
namespace {

// How far a shape's mask lies from the sampled points, in whole points, where it is only moved by whole
// points: the case of every full-screen layer, which is then copied a word at a time.
std::optional<Point> wholeShift(const Node::Shape& shape, const Matrix& toShape) {
  if (toShape.a != 1 || toShape.b != 0 || toShape.c != 0 || toShape.d != 1) return std::nullopt;
  // A sample lies in the middle of its point, so the mask's column is the point's plus a whole shift.
  const Point shift{toShape.tx - 0.5 - shape.bounds.left, toShape.ty - 0.5 - shape.bounds.top};
  if (shift.x != std::floor(shift.x) || shift.y != std::floor(shift.y)) return std::nullopt;
  return shift;
}

void addShifted(Mask& covered, const Mask& mask, Point shift) {
  const int wordsPerRow = (covered.width() + 63) / 64;
  const std::uint64_t lastWord =
      covered.width() % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << covered.width() % 64) - 1;
  const auto dx = static_cast<int>(shift.x), dy = static_cast<int>(shift.y);
  for (int y = std::max(0, -dy); y < covered.height() && y + dy < mask.height(); ++y) {
    std::uint64_t* row = covered.words().data() + static_cast<std::size_t>(y) * wordsPerRow;
    for (int word = 0; word < wordsPerRow; ++word) {
      const std::uint64_t bits = mask.span(word * 64 + dx, y + dy);
      row[word] |= word == wordsPerRow - 1 ? bits & lastWord : bits;
    }
  }
}

Mask sample(const Node& node, const Rect& area) {
  Mask covered(static_cast<int>(area.width()), static_cast<int>(area.height()));
  node.anyShape(node.worldMatrix(), [&](const Node::Shape& shape, const Matrix& placed) {
    const Matrix toShape = placed.inverse() * Matrix{.tx = area.left + 0.5, .ty = area.top + 0.5};
    if (const std::optional<Point> shift = wholeShift(shape, toShape)) {
      addShifted(covered, *shape.mask, *shift);
      return false;
    }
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
