#include "platform/pixel_perfect.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace zv {
namespace {

using Bits = std::uint64_t;
constexpr int bitsPerWord = 64;

Bits reversed(Bits bits) {
  bits = (bits >> 1 & 0x5555555555555555) | (bits & 0x5555555555555555) << 1;
  bits = (bits >> 2 & 0x3333333333333333) | (bits & 0x3333333333333333) << 2;
  bits = (bits >> 4 & 0x0f0f0f0f0f0f0f0f) | (bits & 0x0f0f0f0f0f0f0f0f) << 4;
  return __builtin_bswap64(bits);
}

int floored(double value) { return static_cast<int>(std::floor(value)); }

// Reads a placed mask at the centres of the pixels of a grid whose top left is `corner`.
class Sampler {
 public:
  Sampler(const Node::Shape& shape, const Matrix& placed, Point corner)
      : mask_(*shape.mask),
        toMask_(Matrix{.tx = -shape.bounds.left, .ty = -shape.bounds.top} * placed.inverse() *
                Matrix{.tx = corner.x + 0.5, .ty = corner.y + 0.5}),
        aligned_(std::abs(toMask_.a) == 1 && std::abs(toMask_.d) == 1 && toMask_.b == 0 && toMask_.c == 0) {
    if (!aligned_) return;
    left_ = floored(toMask_.tx);
    top_ = floored(toMask_.ty);
  }

  // Which of the `wanted` pixels, the 64 from (column, row) rightwards, the mask covers.
  Bits covered(int column, int row, Bits wanted) const {
    return aligned_ ? wholeWord(column, row) & wanted : oneByOne(column, row, wanted);
  }

  bool aligned() const { return aligned_; }

 private:
  // Moved and mirrored art, which is nearly all of it, keeps its rows: 64 pixels cost one shift.
  Bits wholeWord(int column, int row) const {
    const int y = toMask_.d > 0 ? top_ + row : top_ - row;
    if (y < 0 || y >= mask_.height()) return 0;
    return toMask_.a > 0 ? mask_.span(left_ + column, y) : reversed(mask_.span(left_ - column - 63, y));
  }

  Bits oneByOne(int column, int row, Bits wanted) const {
    Bits found = 0;
    for (; wanted != 0; wanted &= wanted - 1) {
      const int bit = std::countr_zero(wanted);
      const Point source = toMask_(Point{column + bit, row});
      if (mask_.at(floored(source.x), floored(source.y))) found |= Bits{1} << bit;
    }
    return found;
  }

  const Mask& mask_;
  Matrix toMask_;
  bool aligned_;
  int left_ = 0;
  int top_ = 0;
};

// Hands `found(column, row, bits)` each word of pixels that both cover, until it returns true.
template <class Found>
bool anySharedWord(const Sampler& first, const Sampler& second, int columns, int rows, const Found& found) {
  for (int column = 0; column < columns; column += bitsPerWord) {
    const Bits inside = ~Bits{0} >> std::max(0, column + bitsPerWord - columns);
    for (int row = 0; row < rows; ++row) {
      const Bits some = first.covered(column, row, inside);
      if (some == 0) continue;
      const Bits both = second.covered(column, row, some);
      if (both != 0 && found(column, row, both)) return true;
    }
  }
  return false;
}

template <class Found>
bool anySharedWord(const Node& a, const Node& b, const Found& found) {
  if (!a.parent() || !b.parent()) return false;
  const Rect overlap = a.bounds().intersection(b.bounds());
  if (overlap.width() < 1 || overlap.height() < 1) return false;
  const int columns = static_cast<int>(overlap.width());
  const int rows = static_cast<int>(overlap.height());

  return a.anyShape(a.worldMatrix(), [&](const Node::Shape& shapeA, const Matrix& placedA) {
    const Sampler one(shapeA, placedA, overlap.topLeft());
    return b.anyShape(b.worldMatrix(), [&](const Node::Shape& shapeB, const Matrix& placedB) {
      const Sampler other(shapeB, placedB, overlap.topLeft());
      // The cheap one first, so that the other is asked about fewer pixels. In a walk that is the
      // obstacle layer, whose rows around the figure are mostly empty.
      return other.aligned() ? anySharedWord(other, one, columns, rows, found)
                             : anySharedWord(one, other, columns, rows, found);
    });
  });
}

}  // namespace

bool PixelPerfect::test(const Node& a, const Node& b) {
  return root && anySharedWord(a, b, [](int, int, Bits) { return true; });
}

std::optional<Rect> PixelPerfect::hitRect(const Node& a, const Node& b) {
  if (!root) return std::nullopt;
  Rect box;
  anySharedWord(a, b, [&box](int column, int row, Bits bits) {
    box = box.united(
        {column + std::countr_zero(bits), row, column + bitsPerWord - std::countl_zero(bits), row + 1});
    return false;
  });
  return box.empty() ? std::nullopt : std::optional(box);
}

}  // namespace zv
