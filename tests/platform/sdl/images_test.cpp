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

// A large see-through picture is drawn by the parts that hold its pixels: every drawn pixel lies in one, the
// empty middle in none, and a picture that is small, opaque or drawn nearly all over is drawn whole.
TEST(DrawnPartsTest, HoldEveryDrawnPixelAndLeaveOutTheEmptyMiddle) {
  const auto covered = [](const std::vector<SDL_Rect>& parts, int x, int y) {
    const SDL_Point point{x, y};
    return std::ranges::any_of(parts, [&](const SDL_Rect& part) { return SDL_PointInRect(&point, &part); });
  };
  Surface image = blankImage({600, 400});
  const SDL_Point drawn[] = {{0, 0}, {599, 0}, {0, 399}, {599, 399}, {300, 200}, {130, 64}, {131, 64}};
  for (const SDL_Point& at : drawn) pixelRow(*image, at.y)[at.x] = 0x01ffffff;
  const std::vector<SDL_Rect> parts = drawnParts(*image);
  ASSERT_FALSE(parts.empty());
  long area = 0;
  for (const SDL_Rect& part : parts) area += long{part.w} * part.h;
  EXPECT_LT(area, 600 * 400 / 8);
  for (const SDL_Point& at : drawn) EXPECT_TRUE(covered(parts, at.x, at.y)) << at.x << "," << at.y;
  EXPECT_FALSE(covered(parts, 200, 300));

  // Side by side on one band, and the same run over the next, make one part.
  Surface band = blankImage({512, 512});
  for (int y = 0; y < 128; ++y) pixelRow(*band, y)[0] = pixelRow(*band, y)[127] = 0xff000000;
  EXPECT_THAT(drawnParts(*band), testing::ElementsAre(testing::FieldsAre(0, 0, 128, 128)));

  Surface nearlyFull = blankImage({512, 512});
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 448; ++x) pixelRow(*nearlyFull, y)[x] = 0xff000000;
  }
  Surface small = blankImage({200, 200});
  pixelRow(*small, 0)[0] = 0xff000000;
  Surface opaque = blankImage({600, 400}, SDL_PIXELFORMAT_RGB888);
  for (const Surface* whole : {&nearlyFull, &small, &opaque})
    EXPECT_THAT(drawnParts(**whole), testing::IsEmpty());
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
