#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zv
