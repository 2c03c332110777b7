#include "lands/techville/mrace.h"
#include "lands/techville/race_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

class RaceReplay : public GameTest {
 protected:
  const mrace& game() const { return dynamic_cast<const mrace&>(scene()); }
  void start() {
    enter(SceneId::MRace, {0, 0});
    ASSERT_EQ(balloon(), raceReplayOpening);
    EXPECT_THAT(texts(), Contains("Highscore = 0 laps"));
    closeBalloon();
    EXPECT_THAT(texts(), Contains("fuel = 1000"));
  }
  // Out of the red everywhere, which is what the fuel allows.
  void driveLaps(int laps) {
    driveRace(*this, RaceDriver(32, 33), [&] { return game().blueLaps() == laps; });
  }
};

// Never touched, the pedal burns nothing, and the red car's first lap ends the run with nothing scored.
TEST_F(RaceReplay, OneWhoDoesNothingLosesAtTheRedCarsFirstLapWithAFullTank) {
  start();
  ASSERT_TRUE(until([this] { return game().phase() == RaceTrack::Phase::Over; }));
  EXPECT_EQ(game().redLaps(), 1);
  EXPECT_EQ(game().fuelLeft(), mrace::fullTank);
  EXPECT_THAT(texts(), Contains("you lose!"));
  EXPECT_THAT(texts(), Contains("fuel = 1000"));
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_THAT(texts(), Not(Contains("NEW HIGH SCORE!")));
  EXPECT_THAT(texts(), Contains("Highscore = 0 laps"));

  // The run is over: the pedal takes no more presses.
  const Clip& pedal = *find("gaspedal"_art);
  press(pedal.bounds().centre());
  frames();
  EXPECT_EQ(pedal.currentFrame(), 1);
  release();
}

// Each lap tops the tank up as the car crosses the line, with a cheer; the red band burns it fast.
TEST_F(RaceReplay, ALapTopsUpTheFuelAndTheTopOfTheGaugeDrinksIt) {
  start();
  int beforeTheLap = 0;
  driveRace(*this, RaceDriver(32, 33), [&] {
    if (game().blueLaps() == 1) return true;
    beforeTheLap = game().fuelLeft();
    return false;
  });
  ASSERT_EQ(game().blueLaps(), 1);
  EXPECT_THAT(sounds(), Contains("winrace"));
  // The lap's frame burns a little, as every cruising frame does.
  EXPECT_GE(game().fuelLeft(), beforeTheLap + mrace::lapFuel - 3);
  EXPECT_LT(game().fuelLeft(), beforeTheLap + mrace::lapFuel);
  driveLaps(2);

  // Flat out on the bottom straight, ten a frame.
  press(game().pedal().bounds().centre());
  until([this] { return game().accelerator() == RaceTrack::spinsFrom; }, 100);
  const int before = game().fuelLeft();
  frames();
  EXPECT_EQ(game().fuelLeft(), before - 10);
  release();
}

// Floored down the left side, the car spins in the wide bottom-left bend, and is off again sooner than
// from any other bend.
TEST_F(RaceReplay, ASpinInTheBottomLeftBendIsShorter) {
  start();
  const auto onLeftSide = [this] {
    const Point car = game().blueCar().position();
    return car.x < 130 && car.y > 300;
  };
  driveRace(*this, RaceDriver(32, 33), onLeftSide);
  ASSERT_TRUE(onLeftSide());
  press(game().pedal().bounds().centre());
  ASSERT_TRUE(until([this] { return game().spinning(); }, 100));
  const Point spunAt = game().blueCar().position();
  EXPECT_LT(spunAt.y, 520);  // in the bend, not yet on the bottom straight
  int standing = 0;
  while (game().spinning()) {
    ++standing;
    frames();
  }
  EXPECT_EQ(standing, mrace::quickSpinFrames);
  EXPECT_NE(game().blueCar().position(), spunAt);
  release();
}

TEST_F(RaceReplay, FollowsTheReplayProtocol) {
  expectReplayProtocol(*this, MinigameId::Race, [this] {
    ASSERT_EQ(balloon(), raceReplayOpening);
    closeBalloon();
    driveLaps(1);
  });
}

}  // namespace
}  // namespace zv
