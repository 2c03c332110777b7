#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zv {

// One bit for each point of a picture: set where the picture draws anything at all.
// Rows are whole 64-bit words, lowest bit leftmost; the bits past a row's end are clear.
class Mask {
 public:
  Mask() = default;
  Mask(int width, int height) : width_(width), height_(height), words_(wordsPerRow() * height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  // False outside the mask.
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && (row(y)[x / 64] >> (x % 64) & 1) != 0;
  }
  void set(int x, int y) { words_[y * wordsPerRow() + x / 64] |= std::uint64_t{1} << (x % 64); }
  void clear(int x, int y) { words_[y * wordsPerRow() + x / 64] &= ~(std::uint64_t{1} << (x % 64)); }

  // The 64 bits of row y from column x on. x may lie outside the mask; y may not.
  std::uint64_t span(int x, int y) const {
    const int shift = x & 63;
    const std::uint64_t first = word(x >> 6, y) >> shift;
    return shift == 0 ? first : first | word((x >> 6) + 1, y) << (64 - shift);
  }

  std::span<std::uint64_t> words() { return words_; }
  std::span<const std::uint64_t> words() const { return words_; }
  bool operator==(const Mask&) const = default;

 private:
  std::size_t wordsPerRow() const { return (static_cast<std::size_t>(width_) + 63) / 64; }
  const std::uint64_t* row(int y) const { return words_.data() + y * wordsPerRow(); }
  std::uint64_t word(int index, int y) const {
    return static_cast<std::size_t>(index) < wordsPerRow() ? row(y)[index] : 0;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint64_t> words_;
};

}  // namespace zv
