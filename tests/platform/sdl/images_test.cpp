#include <gmock/gmock.h>

#include "platform/sdl/images.h"

namespace zv::sdl {
namespace {

// A tall picture is given its edge colours in bands, side by side. A drawn pixel on either side of where
// one band meets the next must still lend its colour to the undrawn pixels across from it, or a dark
// fringe would show along that row when the picture is filtered.
TEST(EdgeColoursTest, CrossWhereBandsMeet) {
  constexpr int width = 3, height = 1024;
  constexpr std::uint32_t colourBits = 0x00ffffff;
  struct Case {
    int drawnRow, undrawnRow;
    std::uint32_t pixel;
  };
  // The bands of a picture this tall begin at rows 256, 512 and 768.
  const Case cases[] = {{255, 256, 0xff102030}, {256, 255, 0xff405060}, {511, 512, 0x80708090},
                        {512, 511, 0xffa0b0c0}, {767, 768, 0x40d0e0f0}, {768, 767, 0xff112233}};
  for (const Case& each : cases) {
    Surface image = blankImage({width, height});
    pixelRow(*image, each.drawnRow)[1] = each.pixel;
    image = resampled(std::move(image), {width, height});
    EXPECT_EQ(pixelRow(*image, each.drawnRow)[1], each.pixel);
    for (int x = 0; x < width; ++x) {
      EXPECT_EQ(pixelRow(*image, each.undrawnRow)[x], each.pixel & colourBits)
          << "row " << each.undrawnRow << ", column " << x;
    }
  }
}

}  // namespace
}  // namespace zv::sdl
