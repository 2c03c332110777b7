/*
 * Encodes one symbol whose pictures carry the sample masks, decodes the bytes, and compares each
 * mask with its source. The frames point at pictures by address, so the test also checks that the
 * decoded frames point into the decoded symbol's own pictures.
 */
#include "platform/symbol_file.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

Mask drawn(int width, int height, auto inside) {
  Mask mask(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (inside(x, y)) mask.set(x, y);
    }
  }
  return mask;
}

// Masks are kept as runs, which must give back every bit: at the edges, across words and at run lengths
// that take more than one byte.
TEST(SymbolFile, EveryMaskComesBackBitForBit) {
  // The slanted left edge of the 1920-wide mask starts its rows at x = 0, 63 and 126, so their
  // runs are 1900, 1837 and 1774 pixels long.
  const Mask masks[] = {
      Mask(0, 0),
      Mask(1, 3),
      drawn(1, 3, [](int, int y) { return y != 1; }),
      drawn(64, 2, [](int, int) { return true; }),
      drawn(65, 4, [](int x, int y) { return x == 64 || x == y; }),
      drawn(200, 130, [](int x, int y) { return (x - 100) * (x - 100) + (y - 65) * (y - 65) < 3600; }),
      drawn(1920, 3, [](int x, int y) { return x >= 63 * y && x < 1900; }),
      drawn(130, 5, [](int x, int y) { return (x + y) % 3 == 0; }),
  };
  StoredSymbol stored{{.name = "shapes"}};
  for (const Mask& mask : masks) {
    // The frame keeps this picture's address, so it must stay valid while later pictures are
    // added.
    const Picture& picture =
        stored.pictures.emplace_back(Picture{std::to_string(stored.pictures.size()), mask});
    stored.symbol.frames.push_back({&picture, {0, 0, double(mask.width()), double(mask.height())}});
  }

  const std::optional<StoredSymbol> read = decodeSymbol(encodeSymbol(stored));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->pictures.size(), std::size(masks));
  for (std::size_t i = 0; i < std::size(masks); ++i) {
    EXPECT_EQ(read->pictures[i].mask, masks[i]) << i;
    EXPECT_EQ(read->symbol.frames[i].picture, &read->pictures[i]);
  }
}

}  // namespace
}  // namespace zv
