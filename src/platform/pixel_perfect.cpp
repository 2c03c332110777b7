#include "platform/pixel_perfect.h"

#include <algorithm>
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

// One column of 64 pixels of a grid over an aligned mask, row by row. A row of the grid is a row of the
// mask, so the column's words and their shift are the same in every row, found once for the column.
class Strip {
 public:
  Strip() = default;
  Strip(const Mask& mask, int x, int firstY, bool downwards, bool mirrored, int rows)
      : words_(mask.words().data()),
        wordsPerRow_((mask.width() + bitsPerWord - 1) / bitsPerWord),
        step_(downwards ? wordsPerRow_ : -wordsPerRow_),
        shift_(x & (bitsPerWord - 1)),
        mirrored_(mirrored) {
    const int word = x >> 6;
    low_ = word >= 0 && word < wordsPerRow_;
    high_ = shift_ != 0 && word + 1 >= 0 && word + 1 < wordsPerRow_;
    start_ = std::ptrdiff_t{firstY} * wordsPerRow_ + word;
    // The rows whose y, counted from `firstY` up or down, lies on the mask.
    from_ = std::max(0, downwards ? -firstY : firstY - mask.height() + 1);
    to_ = std::min(rows, downwards ? mask.height() - firstY : firstY + 1);
  }

  int from() const { return from_; }
  int to() const { return to_; }

  // The 64 pixels of a row between `from` and `to`.
  Bits at(int row) const {
    const std::ptrdiff_t index = start_ + row * step_;
    Bits bits = low_ ? words_[index] >> shift_ : 0;
    if (high_) bits |= words_[index + 1] << (bitsPerWord - shift_);
    return mirrored_ ? reversed(bits) : bits;
  }

 private:
  const Bits* words_ = nullptr;
  std::ptrdiff_t wordsPerRow_ = 0;
  std::ptrdiff_t step_ = 0;
  std::ptrdiff_t start_ = 0;
  int shift_ = 0;
  bool mirrored_ = false;
  bool low_ = false;
  bool high_ = false;
  int from_ = 0;
  int to_ = 0;
};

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

  bool aligned() const { return aligned_; }

  // Moved and mirrored art, which is nearly all of it, keeps its rows: 64 pixels cost one shift. The
  // column of 64 pixels from `column` rightwards, over `rows` rows; for aligned art only.
  Strip strip(int column, int rows) const {
    const bool mirrored = toMask_.a < 0;
    return {mask_, mirrored ? left_ - column - 63 : left_ + column, top_, toMask_.d > 0, mirrored, rows};
  }

  // Which of the `wanted` pixels, the 64 from (column, row) rightwards, the mask covers, one by one.
  Bits oneByOne(int column, int row, Bits wanted) const {
    Bits found = 0;
    for (; wanted != 0; wanted &= wanted - 1) {
      const int bit = std::countr_zero(wanted);
      const Point source = toMask_(Point{column + bit, row});
      if (mask_.at(floored(source.x), floored(source.y))) found |= Bits{1} << bit;
    }
    return found;
  }

 private:
  const Mask& mask_;
  Matrix toMask_;
  bool aligned_;
  int left_ = 0;
  int top_ = 0;
};

// Hands `found(column, row, bits)` each word of pixels that both cover, until it returns true. The first
// is asked about every row, the second only where the first covers something.
template <class Found>
bool anySharedWord(const Sampler& first, const Sampler& second, int columns, int rows, const Found& found) {
  for (int column = 0; column < columns; column += bitsPerWord) {
    const Bits inside = ~Bits{0} >> std::max(0, column + bitsPerWord - columns);
    const Strip one = first.aligned() ? first.strip(column, rows) : Strip{};
    const Strip other = second.aligned() ? second.strip(column, rows) : Strip{};
    const int from = first.aligned() ? one.from() : 0, to = first.aligned() ? one.to() : rows;
    for (int row = from; row < to; ++row) {
      const Bits some = first.aligned() ? one.at(row) & inside : first.oneByOne(column, row, inside);
      if (some == 0) continue;
      Bits both = 0;
      if (!second.aligned()) {
        both = second.oneByOne(column, row, some);
      } else if (row >= other.from() && row < other.to()) {
        both = other.at(row) & some;
      }
      if (both != 0 && found(column, row, both)) return true;
    }
  }
  return false;
}

template <class Found>
bool anySharedWord(const Node& a, const Matrix& worldA, const Rect& boundsA, const Node& b,
                   const Found& found) {
  if (!a.parent() || !b.parent()) return false;
  const Matrix worldB = b.worldMatrix();
  const Rect overlap = boundsA.intersection(b.boundsUnder(worldB));
  if (overlap.width() < 1 || overlap.height() < 1) return false;
  const int columns = static_cast<int>(overlap.width());
  const int rows = static_cast<int>(overlap.height());

  return a.anyShape(worldA, [&](const Node::Shape& shapeA, const Matrix& placedA) {
    const Sampler one(shapeA, placedA, overlap.topLeft());
    return b.anyShape(worldB, [&](const Node::Shape& shapeB, const Matrix& placedB) {
      const Sampler other(shapeB, placedB, overlap.topLeft());
      // The cheap one first, so that the other is asked about fewer pixels. In a walk that is the
      // obstacle layer, whose rows around the figure are mostly empty.
      return other.aligned() ? anySharedWord(other, one, columns, rows, found)
                             : anySharedWord(one, other, columns, rows, found);
    });
  });
}

}  // namespace

bool PixelPerfect::test(const Node& a, const Node& b) { return Placed(a).touches(b); }

bool PixelPerfect::Placed::touches(const Node& other) const {
  return root && anySharedWord(node_, world_, bounds_, other, [](int, int, Bits) { return true; });
}

std::optional<Rect> PixelPerfect::hitRect(const Node& a, const Node& b) {
  if (!root) return std::nullopt;
  Rect box;
  const Placed placed(a);
  anySharedWord(a, placed.world_, placed.bounds_, b, [&box](int column, int row, Bits bits) {
    box = box.united(
        {column + std::countr_zero(bits), row, column + bitsPerWord - std::countl_zero(bits), row + 1});
    return false;
  });
  return box.empty() ? std::nullopt : std::optional(box);
}

}  // namespace zv
