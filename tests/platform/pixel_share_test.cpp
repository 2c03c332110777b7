#include "platform/pixel_share.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zv {
namespace {

// A page whose pictures a second, out of the game's 24, follow from the share that it draws at.
using Page = std::function<int(double share)>;

// The share at the end of each second, a refresh to each of the game's frames.
std::vector<double> play(PixelShare& pixels, int seconds, const Page& page) {
  std::vector<double> shares;
  for (int second = 0; second < seconds; ++second) {
    const int pictures = page(pixels.share());
    for (int frame = 0; frame < framesPerSecond; ++frame) pixels.ran(1, frame < pictures ? 1 : 0);
    shares.push_back(pixels.share());
  }
  return shares;
}

Page steady(int pictures) {
  return [pictures](double) { return pictures; };
}

// A page whose time goes into its pixels: at the whole share it draws `whole` pictures a second.
Page drawingPixels(double whole) {
  return
      [whole](double share) { return std::min(framesPerSecond, static_cast<int>(whole / (share * share))); };
}

int changes(const std::vector<double>& shares) {
  int changed = 0;
  for (std::size_t second = 1; second < shares.size(); ++second)
    changed += shares[second] != shares[second - 1];
  return changed;
}

TEST(PixelShare, APageThatKeepsUpKeepsTheArtsPixels) {
  for (const int pictures : {24, 23, 22}) {
    PixelShare pixels;
    const std::vector<double> shares = play(pixels, 3600, steady(pictures));
    EXPECT_EQ(std::ranges::count(shares, 1.0), 3600) << pictures << " pictures a second";
  }
}

TEST(PixelShare, AHitchNowAndThenIsNoSlowPage) {
  PixelShare pixels;
  for (int second = 0; second < 3600; ++second) {
    // Half a second lost at every tenth second, as by the browser gathering its garbage.
    if (second % 10 == 9) {
      pixels.ran(framesPerSecond / 2, 1);
      play(pixels, 1, steady(framesPerSecond / 2));
    } else {
      play(pixels, 1, steady(framesPerSecond));
    }
  }
  EXPECT_EQ(pixels.share(), 1.0);
}

TEST(PixelShare, ASlowPageStepsDownEveryFourSecondsToAHalf) {
  PixelShare pixels;
  const std::vector<double> shares = play(pixels, 60, steady(12));
  EXPECT_EQ(shares[2], 1.0);
  EXPECT_EQ(shares[3], 0.75);
  EXPECT_EQ(shares[7], 0.5);
  EXPECT_EQ(std::ranges::count(shares, 0.5), 53);
}

TEST(PixelShare, StopsAtTheStepThatKeepsUpAndTriesTheOneAboveEverLessOften) {
  PixelShare pixels;
  // At the whole share 18 pictures a second; at three quarters it keeps up.
  const std::vector<double> shares = play(pixels, 600, drawingPixels(18));
  EXPECT_EQ(std::ranges::count(shares, 0.5), 0);
  std::vector<int> tries;
  for (std::size_t second = 2; second < shares.size(); ++second) {
    if (shares[second] == 1.0 && shares[second - 1] != 1.0) tries.push_back(static_cast<int>(second));
  }
  ASSERT_GE(tries.size(), 4u);
  // Each try lasts one judgement, and the waits between them double up to a minute, so that it never
  // flickers.
  const long firstSeconds = 2 * PixelShare::shortfallsToStepDown;
  EXPECT_LE(std::ranges::count(shares, 1.0), firstSeconds + 2 * static_cast<long>(tries.size()));
  for (std::size_t each = 2; each < tries.size(); ++each) {
    EXPECT_GE(tries[each] - tries[each - 1], std::min(64, 2 * (tries[each - 1] - tries[each - 2]) - 2));
  }
  EXPECT_GE(tries.back() - tries[tries.size() - 2], 60);
  EXPECT_LE(changes(shares), 2 * static_cast<int>(tries.size()) + 1);
}

TEST(PixelShare, ClimbsBackWhenThePageHasRoomAgain) {
  PixelShare pixels;
  play(pixels, 300, drawingPixels(5));
  ASSERT_EQ(pixels.share(), 0.5);
  const std::vector<double> shares = play(pixels, 60, steady(24));
  // A step up after each four seconds that drew every frame.
  EXPECT_EQ(shares[2], 0.5);
  EXPECT_EQ(shares[3], 0.75);
  EXPECT_EQ(shares[6], 0.75);
  EXPECT_EQ(shares[7], 1.0);
  EXPECT_EQ(changes(shares), 2);
}

TEST(PixelShare, ARefreshThatRunsSeveralFramesDrawsOneOfThem) {
  PixelShare pixels;
  for (int refresh = 0; refresh < PixelShare::framesJudged; ++refresh) pixels.ran(2, 1);
  EXPECT_EQ(pixels.share(), 0.75);
}

}  // namespace
}  // namespace zv
