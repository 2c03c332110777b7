#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zv {
namespace {

using namespace std::chrono_literals;
constexpr FramePacer::Time start{};

TEST(FramePacer, OversleepingAllHourLosesNoFrame) {
  FramePacer pacer(start);
  int frames = 0;
  while (pacer.nextFrame() < start + 1h) frames += pacer.takeDueFrames(pacer.nextFrame() + 3ms);
  EXPECT_EQ(frames, 24 * 3600);
}

TEST(FramePacer, MakesUpForAHitchButNotForASuspension) {
  FramePacer pacer(start);
  EXPECT_EQ(pacer.takeDueFrames(start), 1);
  EXPECT_EQ(pacer.takeDueFrames(start + 41ms), 0);
  EXPECT_EQ(pacer.takeDueFrames(start + 125ms), 3);
  EXPECT_EQ(pacer.takeDueFrames(start + 10s), 1);
  EXPECT_EQ(pacer.takeDueFrames(start + 10s + 42ms), 1);
}

// What a page's refreshes, each so long after the one before, ran in a minute.
struct Refreshed {
  int most = 0;    // frames at one refresh
  int frames = 0;  // in all
  int due = 0;     // by the clock, at the last refresh
};

Refreshed refreshing(int (FramePacer::*take)(FramePacer::Time),
                     const std::vector<std::chrono::milliseconds>& gaps) {
  FramePacer pacer(start);
  Refreshed run;
  auto now = start;
  for (std::size_t refresh = 0;; ++refresh) {
    const int taken = (pacer.*take)(now);
    run.most = std::max(run.most, taken);
    run.frames += taken;
    run.due = static_cast<int>((now - start) * 24 / 1s) + 1;
    if (now - start > 1min) return run;
    now += gaps[refresh % gaps.size()];
  }
}

// 24.4 refreshes a second, about as many as the game's frames, each some milliseconds early or late.
const std::vector jittery{36ms, 46ms, 38ms, 44ms, 40ms, 42ms};

TEST(FramePacer, APageAsQuickAsTheGameDrawsEveryFrameAndKeepsItsPace) {
  // By the clock alone, two frames run at a late refresh, and only the second is seen.
  ASSERT_EQ(refreshing(&FramePacer::takeDueFrames, jittery).most, 2);
  const Refreshed run = refreshing(&FramePacer::takeFramesToDraw, jittery);
  EXPECT_EQ(run.most, 1);
  EXPECT_GE(run.frames, run.due - FramePacer::framesLeftBehind);
}

TEST(FramePacer, APageSlowerThanTheGameRunsTwoAtARefreshToKeepItsPace) {
  const Refreshed run = refreshing(&FramePacer::takeFramesToDraw, {60ms});
  EXPECT_EQ(run.most, 2);
  EXPECT_GE(run.frames, run.due - FramePacer::framesLeftBehind);
  EXPECT_LE(run.frames, run.due);
}

TEST(FramePacer, APageLeavesNoFrameBehindAfterASuspension) {
  FramePacer pacer(start);
  EXPECT_EQ(pacer.takeFramesToDraw(start), 1);
  EXPECT_EQ(pacer.takeFramesToDraw(start + 10s), 1);
  EXPECT_EQ(pacer.takeFramesToDraw(start + 10s + 20ms), 0);
  EXPECT_EQ(pacer.takeFramesToDraw(start + 10s + 42ms), 1);
}

}  // namespace
}  // namespace zv
