#include <gmock/gmock.h>

#include <fstream>

#include "bake/art/raster.h"
#include "platform/sdl/images.h"
#include "platform/temporary_folder.h"
#include "platform/webp_bands.h"

namespace zv {
namespace {

// A picture as large as a scene's layer is stored in bands that decode side by side, with a band of no ink
// left out. Whatever the bands, it must decode to the pixels it was drawn with, and the rows of the band
// left out must be transparent, not black.
TEST(PictureBandsTest, ALayerDecodesWholeFromItsBands) {
  // The bands of a layer of the screen's size are 160 points tall; the second has no ink.
  const Drawing drawing{R"(<rect x="0" y="0" width="960" height="160" fill="#c03020"/>
                           <rect x="0" y="320" width="960" height="320" fill="#2040a0"/>)",
                        Rect{0, 0, 960, 640}};
  const Raster raster = rasterise(drawing, Element{});
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(raster.webp.data());
  const std::optional<WebpBands> stored = webpBandsOf({bytes, raster.webp.size()});
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->alpha);
  ASSERT_EQ(stored->bands.size(), 3u);
  EXPECT_EQ(stored->bands[1].top, 640);

  const TemporaryFolder folder;
  const auto file = folder.path() / "layer.webp";
  std::ofstream(file, std::ios::binary) << raster.webp;
  const sdl::Surface image = sdl::decodeImage(file);
  ASSERT_EQ(image->w, 1920);
  ASSERT_EQ(image->h, 1280);
  const auto pixel = [&](int y) { return sdl::pixelRow(*image, y)[5]; };
  for (const int y : {0, 319}) EXPECT_EQ(pixel(y), 0xffc03020u) << "row " << y;
  for (const int y : {320, 639}) EXPECT_EQ(pixel(y) >> 24, 0u) << "row " << y;
  for (const int y : {640, 1279}) EXPECT_EQ(pixel(y), 0xff2040a0u) << "row " << y;
}

}  // namespace
}  // namespace zv
