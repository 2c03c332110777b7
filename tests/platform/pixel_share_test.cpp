#include "platform/pixel_share.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zv {
namespace {

// A page whose pictures a second, out of the game's 24, follow from the share that it draws at.
using Page = std::function<int(double share)>;

// The share after each of the game's frames, a refresh to each, on a page that draws `page(share)` pictures a
// second at the share it then has, those it misses spread over the second.
std::vector<double> playFrames(PixelShare& pixels, int seconds, const Page& page) {
  std::vector<double> shares;
  int owed = 0;  // of a picture, in 24ths
  for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
    owed += page(pixels.share());
    const bool drew = owed >= framesPerSecond;
    if (drew) owed -= framesPerSecond;
    pixels.ran(1, drew ? 1 : 0);
    shares.push_back(pixels.share());
  }
  return shares;
}

// The share at the end of each second.
std::vector<double> play(PixelShare& pixels, int seconds, const Page& page) {
  std::vector<double> shares;
  const std::vector<double> frames = playFrames(pixels, seconds, page);
  for (std::size_t frame = framesPerSecond - 1; frame < frames.size(); frame += framesPerSecond)
    shares.push_back(frames[frame]);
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

TEST(PixelShare, StopsAtTheStepThatKeepsUpAndTriesTheOneAboveBrieflyAndEverLessOften) {
  PixelShare pixels;
  // At the whole share 18 pictures a second; at three quarters it keeps up.
  const std::vector<double> shares = playFrames(pixels, 600, drawingPixels(18));
  EXPECT_EQ(std::ranges::count(shares, 0.5), 0);
  std::vector<long> tries;  // the frame at which each began
  for (std::size_t frame = 1; frame < shares.size(); ++frame) {
    if (shares[frame] == 1.0 && shares[frame - 1] != 1.0) tries.push_back(static_cast<long>(frame));
  }
  ASSERT_GE(tries.size(), 4u);
  // Each try, in which the page stutters, is taken back after its first refresh and half a second, and the
  // waits between them double up to a minute, so that it never flickers.
  for (const long tried : tries) {
    const auto first = shares.begin() + tried;
    EXPECT_LE(std::count(first, first + PixelShare::framesJudged, 1.0), 1 + PixelShare::framesTried) << tried;
  }
  constexpr long minute = 60L * framesPerSecond;
  for (std::size_t each = 2; each < tries.size(); ++each) {
    const long before = tries[each - 1] - tries[each - 2];
    EXPECT_GE(tries[each] - tries[each - 1], std::min(minute, 2 * before - framesPerSecond));
  }
  EXPECT_GE(tries.back() - tries[tries.size() - 2], minute);
  EXPECT_EQ(changes(shares), 2 * static_cast<int>(tries.size()) + 1);
}

TEST(PixelShare, ClimbsBackWhenThePageHasRoomAgain) {
  PixelShare pixels;
  play(pixels, 300, drawingPixels(5));
  ASSERT_EQ(pixels.share(), 0.5);
  const std::vector<double> shares = play(pixels, 60, steady(24));
  // A step up after each four seconds that drew every frame, counted from the end of the last step's try.
  EXPECT_EQ(shares[2], 0.5);
  EXPECT_EQ(shares[3], 0.75);
  EXPECT_EQ(shares[7], 0.75);
  EXPECT_EQ(shares[8], 1.0);
  EXPECT_EQ(changes(shares), 2);
}

TEST(PixelShare, ATryIsNotJudgedByTheRefreshThatPaysForTheLargerCanvas) {
  PixelShare pixels;
  play(pixels, 300, drawingPixels(5));
  ASSERT_EQ(pixels.share(), 0.5);
  // The page now draws every frame, but the refresh after each step comes late, with three frames due.
  int due = 1;
  for (int refresh = 0; refresh < 20 * framesPerSecond && pixels.share() < 1.0; ++refresh)
    due = pixels.ran(due, 1) ? 3 : 1;
  EXPECT_EQ(pixels.share(), 1.0);
}

TEST(PixelShare, ARefreshThatRunsSeveralFramesDrawsOneOfThem) {
  PixelShare pixels;
  for (int refresh = 0; refresh < PixelShare::framesJudged; ++refresh) pixels.ran(2, 1);
  EXPECT_EQ(pixels.share(), 0.75);
}

}  // namespace
}  // namespace zv
