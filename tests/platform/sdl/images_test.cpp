#include <gmock/gmock.h>

#include <fstream>

#include "bake/art/bake_art.h"
#include "platform/library.h"
#include "platform/sdl/images.h"
#include "platform/temporary_folder.h"

namespace zv::sdl {
namespace {

namespace fs = std::filesystem;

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

// A layer's texture is used again for the next picture of its size, so decoding must leave no trace of what
// the pixels held: the rows of a band left out for having no ink come out transparent.
TEST(EncodedImageTest, DecodesIntoUsedPixelsAsIntoFreshOnes) {
  const TemporaryFolder folder;
  fs::create_directories(folder.path() / "art");
  std::ofstream(folder.path() / "art/style.css") << "";
  std::ofstream(folder.path() / "art/sheet.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg">
    <g data-symbol="banner"><rect width="960" height="100" fill="#f00"/>
    <rect x="959" y="639" width="1" height="1" fill="#f00"/></g></svg>)";
  bakeArt({folder.path(), folder.path() / "cache", folder.path() / "data"});
  const Library library(folder.path() / "data");
  const EncodedImage banner(library.imageFile(*library.share(ArtName{"banner"})->frames.front().picture));
  ASSERT_EQ(banner.size(), (PixelSize{1920, 1280}));

  const Surface used = blankImage(*banner.size(), banner.format());
  SDL_FillRect(used.get(), nullptr, 0xff00ff00);
  banner.decodeInto(*used);
  EXPECT_EQ(pixelRow(*used, 0)[0], 0xffff0000u);
  EXPECT_EQ(pixelRow(*used, 1279)[1919], 0xffff0000u);
  for (const int row : {400, 700}) {
    EXPECT_THAT(pixelRow(*used, row), testing::Each(0u)) << "row " << row;
  }
}

}  // namespace
}  // namespace zv::sdl
