/*
 * Feeds a beat timer rising music positions, then a restart.
 */
#include "stages/beat_timer.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(BeatTimer, ReportsEachBeatOnceAQuarterSecondEarlyButTheRestartOnTime) {
  const struct {
    double position;
    bool beat;
  } updates[] = {
      {0, false},     {1749.9, false}, {1750, true},
      {1750, false},  {2000, false},   {9000, true},  // a stall over several beats is one beat
      {13750, true},  {15499, false},  {15500, false},
      {15999, false}, {40, true},      {80, false},
  };
  BeatTimer timer;
  // At 30 beats a minute a beat lasts 2000 ms, so the first is due at 2000 - 250 = 1750. The drop
  // from 15999 to 40 is the restart.
  timer.start(30, 16000);
  EXPECT_FALSE(timer.isOnBeat());
  for (const auto& [position, beat] : updates) {
    timer.update(position);
    EXPECT_EQ(timer.isOnBeat(), beat) << position;
  }
}

}  // namespace
}  // namespace zv
