#include "platform/sdl/viewport.h"

#include <gtest/gtest.h>

namespace zv::sdl {
namespace {

TEST(WholeOf, AShareOfThePixelsKeepsTheWholeThatTheyWereTakenFrom) {
  const struct {
    PixelSize held;
    double share;
    PixelSize before, whole;
  } cases[] = {
      // A phone's canvas, whose 443 pixels down come back as 886, and a tablet's, 1840 x 1278 at a half.
      {{1440, 665}, 0.75, {1920, 887}, {1920, 887}},  {{960, 443}, 0.5, {1920, 887}, {1920, 887}},
      {{920, 639}, 0.5, {1841, 1279}, {1841, 1279}},  {{1381, 959}, 0.75, {1841, 1279}, {1841, 1279}},
      {{640, 960}, 0.5, {1920, 887}, {1280, 1920}},    // turned upright: a new whole
      {{1000, 500}, 0.5, {1841, 1279}, {2000, 1000}},  // and a window made larger
  };
  for (const auto& each : cases) {
    const PixelSize whole = wholeOf(each.held, each.share, each.before);
    EXPECT_EQ(whole, each.whole) << each.held.width << " x " << each.held.height << " at " << each.share
                                 << ": " << whole.width << " x " << whole.height;
  }
}

}  // namespace
}  // namespace zv::sdl
