#include <algorithm>
#include <limits>

#include "lands/partopia/bet_player.h"
#include "lands/partopia/dacomachine.h"

namespace zv {
namespace {

using Phase = dacomachine::Phase;
constexpr Point besideTheMachine{200, 320};
constexpr double soundSlack = 2;  // frames

class BettingMachine : public GameTest {
 protected:
  void enterWith(int dacos, Point at = besideTheMachine) {
    world().dacos = dacos;
    enter(SceneId::Dacomachine, at);
  }
  const dacomachine& machine() const { return dynamic_cast<const dacomachine&>(scene()); }
  int saved() const { return world().SAVEGAME.get<int>("dacos").value_or(-999); }
  double framesOf(std::string_view name) const {
    return platform().audio.sound(SoundName{name}).length() * framesPerSecond / 1000;
  }
};

TEST_F(BettingMachine, TakesOnlyTheBetsThatTheBalanceCovers) {
  struct Case {
    int dacos;
    int stake;
    bool taken;
  };
  for (const Case& c : {Case{10, 10, true}, Case{7, 10, false}, Case{7, 5, true}, Case{1, 1, true},
                        Case{0, 1, false}, Case{-3, 1, false}, Case{-3, 10, false}}) {
    SCOPED_TRACE(testing::Message() << c.stake << " with " << c.dacos);
    enterWith(c.dacos);
    const BetOutcome outcome = bet(*this, c.stake);
    EXPECT_EQ(outcome != BetOutcome::Refused, c.taken);
    if (!c.taken) {
      EXPECT_EQ(world().dacos, c.dacos);
      EXPECT_EQ(counterShows(*this), c.dacos);
      continue;
    }
    const int expected = outcome == BetOutcome::Won ? c.dacos + 2 * c.stake : c.dacos - c.stake;
    EXPECT_EQ(world().dacos, expected);
    EXPECT_EQ(counterShows(*this), expected);
    EXPECT_EQ(saved(), expected);
  }
}

// The VIP coin toss can fill the purse to the top of what it holds; a win here keeps it there.
TEST_F(BettingMachine, AFullPurseStaysFull) {
  constexpr int brim = std::numeric_limits<int>::max();
  for (int tosses = 0; tosses < 20; ++tosses) {
    enterWith(brim - 5);
    if (bet(*this, 10) != BetOutcome::Won) continue;
    EXPECT_EQ(world().dacos, brim);
    EXPECT_EQ(counterShows(*this), brim);
    EXPECT_EQ(saved(), brim);
    return;
  }
  FAIL() << "no win in 20 tosses";
}

TEST_F(BettingMachine, NothingHappensUntilABetIsTapped) {
  enterWith(10);
  tap({480, 236});
  frames(24 * 60);
  EXPECT_EQ(machine().phase(), Phase::Idle);
  EXPECT_EQ(world().dacos, 10);
}

TEST_F(BettingMachine, ABrokePlayerCanStillLeave) {
  enterWith(-3, {200.75, 320.5});
  EXPECT_EQ(bet(*this, 5), BetOutcome::Refused);
  leaveBettingMachine(*this);
  // The hall takes him back in whole points.
  EXPECT_EQ(place(), (Point{200, 320}));
}

// The saved game knows at the tap; the counter tells it only when the coin has stopped.
TEST_F(BettingMachine, SavesTheOutcomeAtOnceAndShowsItAfterTheSpin) {
  enterWith(50);
  tapOn(*find("daco10"_art));
  ASSERT_EQ(machine().phase(), Phase::Spinning);
  EXPECT_NE(world().dacos, 50);
  EXPECT_EQ(saved(), world().dacos);
  EXPECT_EQ(counterShows(*this), 50);
  const int balance = world().dacos;
  relaunch();
  EXPECT_EQ(world().SAVEGAME.get<int>("dacos"), balance);
}

TEST_F(BettingMachine, TapsDuringABetDoNothingAndAreNotKept) {
  enterWith(30);
  tapOn(*find("daco5"_art));
  const int after = world().dacos;
  for (int frame = 0; machine().phase() != Phase::Idle; ++frame) {
    tapOn(*find(frame % 2 ? "daco1"_art : "dacoescape"_art));
    ASSERT_LT(frame, 200);
  }
  frames(10);
  EXPECT_EQ(world().scene, SceneId::Dacomachine);
  EXPECT_EQ(world().dacos, after);
  EXPECT_EQ(machine().phase(), Phase::Idle);
}

TEST_F(BettingMachine, OnlyAWinAboveTheBestRaisesTheRecord) {
  enterWith(20);
  world().keep("maxdacos", 21);
  ASSERT_TRUE(betUntil(*this, BetOutcome::Lost));
  EXPECT_EQ(world().SAVEGAME.get<int>("maxdacos"), 21);
  ASSERT_TRUE(betUntil(*this, BetOutcome::Won));
  EXPECT_EQ(world().SAVEGAME.get<int>("maxdacos"), std::max(21, world().dacos));
}

// Each picture stays up as long as its sound, also with the sound switched off: to within the frame in which
// the sound happens to start.
TEST_F(BettingMachine, ItsSoundsAreItsPace) {
  for (const bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    world().setSound(soundOn);
    enterWith(100);
    tapOn(*find("daco1"_art));
    int spinning = 0;
    while (machine().phase() == Phase::Spinning) {
      frames();
      ++spinning;
    }
    const Phase result = machine().phase();
    int showing = 0;
    while (machine().phase() == result) {
      frames();
      ++showing;
    }
    EXPECT_NEAR(spinning, framesOf("dacosong"), soundSlack);
    EXPECT_NEAR(showing, framesOf(result == Phase::Won ? "dacolose" : "dacowin"), soundSlack);

    enterWith(0);
    tapOn(*find("daco10"_art));
    int refused = 0;
    while (machine().phase() == Phase::Refused) {
      frames();
      ++refused;
    }
    EXPECT_NEAR(refused, framesOf("dacoout"), soundSlack);
  }
}

// The door wants 200, and the bouncer gave him 10: the machine alone must get him there in minutes. Of twenty
// players who see the machine a quarter of a second late, none goes broke and the slowest takes a few
// minutes.
TEST_F(BettingMachine, TenDacosBecome200InMinutes) {
  std::vector<double> minutes;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Player player({.seed = seed});
    player.world().dacos = 10;
    player.enter(SceneId::Dacomachine, besideTheMachine);
    const int frames = betUpTo(player, 200);
    ASSERT_GT(frames, 0) << "seed " << seed << " went broke";
    minutes.push_back(frames / 24.0 / 60);
  }
  std::ranges::sort(minutes);
  std::printf("10 to 200 dacos at the machine: fastest %.1f, median %.1f, slowest %.1f minutes\n",
              minutes.front(), minutes[minutes.size() / 2], minutes.back());
  EXPECT_LT(minutes.back(), 8);
}

}  // namespace
}  // namespace zv
