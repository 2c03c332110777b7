#include "lands/relaxia/mrecord.h"
#include "lands/relaxia/record_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point farCorner{950, 630};  // a spray from here stirs the dust by less than two points

class RecordReplay : public GameTest {
 protected:
  const mrecord& game() const { return dynamic_cast<const mrecord&>(scene()); }
  void start() {
    enter(SceneId::MRecord, {0, 0});
    ASSERT_EQ(balloon(), recordReplayOpening);
    closeBalloon();
    EXPECT_THAT(texts(), Contains("records = 1"));
  }
  void untilPlaying() {
    ASSERT_TRUE(until([this] { return game().phase() == RecordCleaning::Phase::Playing; }));
  }
  // Cleans records with the plan until the one being cleaned is `record`.
  void cleanUpTo(int record) {
    cleanRecords(*this, [&] { return game().reached() == record; });
  }
  void waste(int sprays) {
    untilPlaying();
    for (int spray = 0; spray < sprays; ++spray) tap(farCorner);
  }
};

// Four specks to each of the first five records; with air to spare the fifth fills the bottle, and from the
// sixth on each record has one more.
TEST_F(RecordReplay, EveryFiveRecordsWithAirToSpareRefillTheBottleAndBringMoreDust) {
  start();
  for (int record = 1; record <= 11; ++record) {
    SCOPED_TRACE(record);
    ASSERT_EQ(game().reached(), record);
    EXPECT_EQ(game().specks().size(), record <= 5 ? 4 : record <= 10 ? 5 : 6);
    if (record == 6 || record == 11) {
      EXPECT_EQ(game().sprays(), 0);
      EXPECT_EQ(game().cleaned(), 0);
    }
    if (record < 11) cleanUpTo(record + 1);
    EXPECT_THAT(texts(), Contains("records = " + std::to_string(game().reached())));
  }
}

// Past the sixteenth spray the refill is lost for good, and the next empties the bottle.
TEST_F(RecordReplay, TheFifthRecordCleanedWithTheSeventeenthSprayRefillsNothing) {
  start();
  cleanUpTo(5);
  waste(16 - game().sprays());
  cleanUpTo(6);
  EXPECT_GE(game().sprays(), 17);
  EXPECT_EQ(game().specks().size(), 4);
  waste(0);
  tap(farCorner);
  EXPECT_EQ(game().phase(), RecordCleaning::Phase::Over);
  EXPECT_THAT(sounds(), Contains("dumplose"));
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_THAT(texts(), Contains("Highscore = 6 records"));
}

// A run lost on the first record scores 1, which beats the 0 of a first game.
TEST_F(RecordReplay, KeepsItsHighScore) {
  expectReplayProtocol(*this, MinigameId::RecordCleaning, [this] {
    closeBalloon();
    waste(18);
  });
}

}  // namespace
}  // namespace zv
