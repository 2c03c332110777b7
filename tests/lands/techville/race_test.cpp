#include "lands/techville/race.h"
#include "lands/techville/race_player.h"

namespace zv {
namespace {

class RaceGame : public GameTest {
 public:
  const RaceTrack& game() const { return dynamic_cast<const RaceTrack&>(scene()); }
  Point blue() const { return game().blueCar().position(); }
  Point pedal() const { return game().pedal().bounds().centre(); }

  void start() {
    enter(SceneId::Race, {0, 0});
    ASSERT_EQ(balloon(), raceOpening);
  }
  // From the opening balloon to the first frame of the race: two beeps, then the start.
  void startRacing() {
    start();
    closeBalloon();
    ASSERT_TRUE(until([this] { return game().phase() == RaceTrack::Phase::Racing; }, 200));
  }
  void expectBackOnFloor4() {
    ASSERT_EQ(world().scene, SceneId::Tech7);
    EXPECT_EQ(place(), race::backOnFloor);
  }
};

// The light steps through its lamps on the beeps' ends, and only the start lets the cars go; a pedal held
// through the countdown moves nothing until then.
TEST_F(RaceGame, TheCountdownLightsTheLampsAndTheCarsWaitForTheStart) {
  start();
  const Clip& light = *find("startlight"_art);
  EXPECT_EQ(light.currentFrame(), 1);
  closeBalloon();
  press(pedal());
  std::vector<int> lamps;
  while (game().phase() == RaceTrack::Phase::Countdown) {
    if (lamps.empty() || lamps.back() != light.currentFrame()) lamps.push_back(light.currentFrame());
    EXPECT_EQ(game().accelerator(), 0);
    EXPECT_EQ(blue(), RaceTrack::blueStart);
    frames();
  }
  // The start sound and the race's first step come in the frame in which the third lamp lit.
  EXPECT_EQ(lamps, (std::vector<int>{1, 2}));
  EXPECT_EQ(light.currentFrame(), 3);
  EXPECT_EQ(game().accelerator(), 1);
  until([&] { return light.currentFrame() == 4; }, 100);
  EXPECT_EQ(light.currentFrame(), 4);
}

// Held from the start, the pedal reaches the top band on the bottom straight and spins the car in the
// first bend; it stands for a second, then drives on from the bend's speed.
TEST_F(RaceGame, APedalHeldDownSpinsTheCarInTheFirstBend) {
  start();
  closeBalloon();
  press(pedal());
  until([this] { return game().phase() == RaceTrack::Phase::Racing; }, 200);
  frames(39);
  EXPECT_EQ(game().accelerator(), 40);
  EXPECT_EQ(blue().x, 800);
  EXPECT_FALSE(game().spinning());
  frames();
  EXPECT_TRUE(game().spinning());
  EXPECT_EQ(blue(), (Point{792, 528}));
  EXPECT_EQ(game().gaugeCover().x, RaceTrack::coverPlace.x);
  EXPECT_THAT(sounds(), Contains("_crash"));
  frames(23);
  EXPECT_TRUE(game().spinning());
  EXPECT_EQ(blue(), (Point{792, 528}));
  frames();
  EXPECT_FALSE(game().spinning());
  EXPECT_EQ(blue(), (Point{794, 526}));
}

// Held from the start, the car enters the first bend on the 41st step. Let go a step before, the gauge
// drops from 40 to 39 as it enters, and it takes the bend; let go a step later, it has spun already.
TEST_F(RaceGame, LettingGoJustBeforeTheBendSavesTheCar) {
  for (const auto& [heldFor, spins] : {std::pair{40, false}, std::pair{41, true}}) {
    SCOPED_TRACE(heldFor);
    start();
    closeBalloon();
    press(pedal());
    until([this] { return game().phase() == RaceTrack::Phase::Racing; }, 200);
    frames(heldFor - 1);
    release();
    frames(3);
    EXPECT_EQ(game().spinning(), spins);
    EXPECT_EQ(game().accelerator(), spins ? 0 : 37);
  }
}

TEST_F(RaceGame, OneWhoDoesNothingLosesToTheRedCarWhichLapsEvery172Frames) {
  startRacing();
  int frame = 1;
  for (int lap = 0; lap < 4; ++lap) {
    const int standsOnTheLine = 180 + 172 * lap;
    frames(standsOnTheLine - frame);
    frame = standsOnTheLine;
    EXPECT_EQ(game().redCar().position(), (Point{368, 584})) << lap;
  }
  // The fifth lap ends the race as the red car reaches the line, before it would stand there again.
  ASSERT_TRUE(until([this] { return balloon() != 0; }));
  EXPECT_EQ(balloon(), raceLost);
  EXPECT_LT(game().redCar().x, 368);
  EXPECT_EQ(game().redLaps(), 5);
  EXPECT_EQ(game().blueLaps(), 0);
  EXPECT_THAT(texts(), Contains("5"));
  EXPECT_THAT(sounds(), Contains("loserace"));
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == SceneId::Tech7; }, 100));
  expectBackOnFloor4();
  EXPECT_FALSE(world().wontechrace);
}

TEST_F(RaceGame, EasingOffBeforeTheBendsWinsTheChaliceAndTheLaterQuest) {
  world().addQuest(QuestId::WinRace);
  startRacing();
  driveRace(*this, RaceDriver(32));
  ASSERT_EQ(balloon(), raceWon);
  EXPECT_EQ(game().blueLaps(), 5);
  EXPECT_LT(game().redLaps(), 5);
  EXPECT_TRUE(world().wontechrace);
  EXPECT_THAT(world().quests, Not(Contains(QuestId::WinRace)));
  EXPECT_THAT(world().completedquests, Contains(QuestId::WinRace));
  EXPECT_THAT(sounds(), Contains("winrace"));
  // The balloon may go during the jingle; the floor waits for its end.
  closeBalloon();
  EXPECT_EQ(world().scene, SceneId::Race);
  ASSERT_TRUE(until([this] { return world().scene == SceneId::Tech7; }, 100));
  expectBackOnFloor4();
}

// The board's design: the red car needs about 868 frames. Kept just out of the red the blue car needs about
// 743 and wins; kept at cruising speed it needs about 1054 and loses; floored, it spins in every bend.
TEST_F(RaceGame, OnlyADriverWhoKeepsOutOfTheRedWithoutDawdlingWins) {
  struct Case {
    const char* driver;
    int keptBelow;  // he presses while the gauge shows less, so it tops out here
    bool wins;
  };
  for (const Case& test : {Case{"just out of the red", RaceTrack::spinsFrom - 1, true},
                           Case{"cruising", 26, false}, Case{"floored", RaceDriver::flatOut, false}}) {
    SCOPED_TRACE(test.driver);
    startRacing();
    driveRace(*this, RaceDriver(test.keptBelow, test.keptBelow));
    EXPECT_EQ(balloon(), test.wins ? raceWon : raceLost);
  }
}

// The button is under the opening balloon; from the countdown on it leaves at once and changes nothing.
TEST_F(RaceGame, TheQuitButtonLeavesFromTheCountdownOn) {
  start();
  tap({920, 40});
  EXPECT_EQ(world().scene, SceneId::Race);
  closeBalloon();
  tap({920, 40});
  frames();
  expectBackOnFloor4();
  EXPECT_FALSE(world().wontechrace);
}

}  // namespace
}  // namespace zv
