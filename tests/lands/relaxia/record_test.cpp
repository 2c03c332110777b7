#include <cmath>

#include "lands/relaxia/record.h"
#include "lands/relaxia/record_player.h"

namespace zv {
namespace {

constexpr Point farCorner{950, 630};  // a spray from here stirs the dust by less than two points
constexpr Point onQuit{40, 40};

class RecordGame : public GameTest {
 public:
  const RecordCleaning& game() const { return dynamic_cast<const RecordCleaning&>(scene()); }
  const std::deque<RecordCleaning::Speck>& specks() const { return game().specks(); }
  RecordCleaning::Phase phase() const { return game().phase(); }
  int sprays() const { return game().sprays(); }
  bool hissed() const { return std::ranges::count(sounds(), "spraysound") > 0; }

  void start() {
    enter(SceneId::Record, {0, 0});
    ASSERT_EQ(balloon(), recordOpening);
  }
  // The opening closed and the first record uncovered.
  void beginPlaying() {
    start();
    closeBalloon();
    ASSERT_TRUE(until([this] { return phase() == RecordCleaning::Phase::Playing; }, 100));
  }
  // Waits for the dust to settle.
  void settle() {
    until([this] {
      return std::ranges::all_of(specks(),
                                 [](const RecordCleaning::Speck& speck) { return speck.speed == Point{}; });
    });
  }
  void expectBackWithTheRelaxian() {
    ASSERT_EQ(world().scene, SceneId::Relaxia4);
    EXPECT_EQ(place(), record::backBy);
  }
};

// Counted from the first frame after the opening is closed: the sleeve is at the top in frame 20, slides in
// frame 43 and uncovers the record in frame 66. Taps before that cost nothing.
TEST_F(RecordGame, TheSleeveRisesStandsAndSlidesOffAndOnlyThenDoTapsSpray) {
  start();
  tap({440, 300});
  EXPECT_EQ(balloon(), recordOpening);
  closeBalloon();  // and the first frame after it
  EXPECT_THAT(sounds(), Contains("recordup"));
  const Clip& sleeve = game().sleeve();
  for (int frame = 1; frame <= 66; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(sleeve.y, std::max(RecordCleaning::sleeveUp, 664.0 - 32 * frame));
    ASSERT_EQ(game().record().visible, frame >= 20);
    ASSERT_EQ(sleeve.x, frame < 43 ? 168 : 168 - 32 * (frame - 42));
    ASSERT_EQ(phase() == RecordCleaning::Phase::Playing, frame == 66);
    if (frame == 43) {
      EXPECT_THAT(sounds(), Contains("recordout"));
    }
    ASSERT_EQ(sprays(), 0);
    Session::press({440, 300});
    release();
    frames();
  }
  ASSERT_EQ(specks().size(), record::specksPerRecord);
  for (const auto& speck : specks()) EXPECT_TRUE(speck.clip.visible);
  EXPECT_EQ(sprays(), 1);  // the tap after frame 66
}

// A speck 100 points to the right of the tap: 50 points a frame at first, at rest after 14 frames about 196
// points on, straight along the axis. A tap right on a speck gives it no way to go, and it stays.
TEST_F(RecordGame, ASprayBlowsEachSpeckAwayTheHarderTheNearer) {
  beginPlaying();
  const Point speck = specks()[0].clip.position();
  tap(speck - Point{100, 0});
  EXPECT_EQ(specks()[0].speed, Point(50, 0));
  EXPECT_EQ(specks()[0].clip.position(), speck);  // nothing moves in the frame of the spray
  frames();
  EXPECT_EQ(specks()[0].clip.position(), speck + Point(50, 0));
  frames(12);
  EXPECT_NE(specks()[0].speed, Point(0, 0));
  frames();
  EXPECT_EQ(specks()[0].speed, Point(0, 0));
  EXPECT_NEAR(specks()[0].clip.position().x - speck.x, 196, 1);
  EXPECT_EQ(specks()[0].clip.position().y, speck.y);

  const Point second = specks()[1].clip.position();
  tap(second);
  frames();
  EXPECT_EQ(specks()[1].speed, Point(0, 0));
  EXPECT_EQ(specks()[1].clip.position(), second);
}

// Both cost air and hiss, but only the second pushes.
TEST_F(RecordGame, TwoTapsBetweenFramesCostTwoSpraysAndPushFromTheSecond) {
  beginPlaying();
  const Point speck = specks()[0].clip.position();
  Session::press(speck + Point{0, 40});
  release();
  Session::press(speck - Point{0, 40});
  release();
  EXPECT_EQ(game().meter().y, RecordCleaning::meterFull.y + 64);
  frames(2);
  EXPECT_EQ(specks()[0].speed.x, 0);
  EXPECT_GT(specks()[0].speed.y, 0);  // down, away from the second tap above it
}

TEST_F(RecordGame, FiveCleanRecordsWinTheTromboneAndTheSixthWaitsUnderItsSleeve) {
  beginPlaying();
  int picture = game().record().currentFrame();
  int records = 1;
  cleanRecords(*this, [&] {
    if (game().record().currentFrame() != picture) {
      // The next record and its sleeve show the next picture, with fresh dust.
      EXPECT_EQ(game().record().currentFrame(), picture % RecordCleaning::pictures + 1);
      EXPECT_EQ(game().sleeve().currentFrame(), game().record().currentFrame());
      EXPECT_EQ(specks().size(), record::specksPerRecord);
      picture = game().record().currentFrame();
      ++records;
    }
    return false;
  });
  ASSERT_EQ(balloon(), recordWon);
  EXPECT_EQ(records, 6);
  EXPECT_LE(sprays(), 16);
  EXPECT_TRUE(world().wonrecord);
  EXPECT_THAT(sounds(), Contains("winrace"));
  EXPECT_FALSE(game().record().visible);
  closeBalloon();
  expectBackWithTheRelaxian();
}

// The seventeenth spray still hisses, but no longer leaves enough to win; the eighteenth is silent and ends
// the game in the next frame, where the dust stops.
TEST_F(RecordGame, TheEighteenthSprayEmptiesTheBottle) {
  beginPlaying();
  for (int spray = 1; spray <= 16; ++spray) tap(farCorner);
  frames(12);  // till the hiss has died away
  tap(farCorner);
  EXPECT_TRUE(hissed());
  frames(12);
  EXPECT_EQ(balloon(), 0);
  tap(specks()[0].clip.position() - Point{30, 0});  // and the frame after it
  EXPECT_FALSE(hissed());
  ASSERT_EQ(balloon(), recordOutOfAir);
  const Point stopped = specks()[0].clip.position();
  frames(5);
  EXPECT_EQ(specks()[0].clip.position(), stopped);
  EXPECT_FALSE(world().wonrecord);
  closeBalloon();
  expectBackWithTheRelaxian();
  EXPECT_FALSE(world().wonrecord);
}

TEST_F(RecordGame, QuittingLeavesWithoutTheWinOnceNoBalloonIsOpen) {
  // In play: at once, and without a spray.
  beginPlaying();
  Session::press(onQuit);
  EXPECT_EQ(sprays(), 0);
  EXPECT_THAT(sounds(), Not(Contains("spraysound")));
  release();
  frames();
  expectBackWithTheRelaxian();

  // Under the opening balloon: once it is closed.
  start();
  tap(onQuit);
  frames(3);
  EXPECT_EQ(world().scene, SceneId::Record);
  closeBalloon();
  expectBackWithTheRelaxian();

  // While the fifth record goes back into its sleeve: no win.
  beginPlaying();
  cleanRecords(*this, [this] { return game().cleaned() == 5; });
  ASSERT_EQ(phase(), RecordCleaning::Phase::Changing);
  tap(onQuit);
  expectBackWithTheRelaxian();
  EXPECT_FALSE(world().wonrecord);
}

}  // namespace
}  // namespace zv
