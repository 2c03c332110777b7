/*
 * Tests the toss scene from a single landing to the balance and unlocks it leaves behind, first in
 * the story and then as a replay. The story fixture enters the scene with the opening balloon
 * still up, so most tests close it before they throw, while the ones that time a starve close it
 * themselves to count its frame. Touches go in as a player's would, and the checks read both the
 * screen and the toss object. The expected balances rest on a fed burger paying 2 dacos and a miss
 * costing 2.
 */
#include "lands/partopia/burgerz.h"

#include "lands/partopia/burger_player.h"
#include "support/replay_test.h"

#include <limits>

namespace zv {
namespace {

constexpr int opening = 175, overfed = 171, won = 172, starved = 173;
constexpr Point quitButton{480, 560};
constexpr Point emptySky{480, 40};  // above everybody's head
constexpr Point backAtStand{800, 64};

class BurgerTossTest : public GameTest {
 protected:
  BurgerTossTest() { enter(SceneId::Burgerz, {}); }

  // The cast throws if another scene is running, so the helpers built on it work only while the
  // toss is on.
  const BurgerToss& toss() const { return dynamic_cast<const BurgerToss&>(scene()); }
  Point mouthOf(int customer) const { return toss().mouth(customer).position(); }
  void closeOpening() {
    ASSERT_EQ(balloon(), opening);
    closeBalloon();
    // One frame more than closing the balloon takes, which is why the tests that count play frames
    // don't use this helper.
    frames();
  }
  // Throws at a point and waits for the burger to come back to the hand.
  void throwAt(Point point) {
    ASSERT_TRUE(until([&] { return toss().burgerInHand(); }, 200));
    tap(point);
    // A throw can also end the toss, and then a balloon opens instead of the burger coming back.
    ASSERT_TRUE(until([&] { return toss().burgerInHand() || balloon() != 0; }, 200));
  }
  std::string dacosLabel() const {
    for (const std::string& text : texts()) {
      if (text.starts_with("dacos:")) return text;
    }
    return "";
  }
  bool playing(std::string_view sound) const { return std::ranges::count(sounds(), sound) > 0; }
  // The play frame of the first starve. Ticks come on the 36th play frame and every 32nd after it; a
  // customer of period p starts at meter frame p + 2 and loses a frame every p ticks, so he starves on tick
  // p(p + 1).
  int firstStarve() const {
    int first = std::numeric_limits<int>::max();
    for (int index = 0; index < BurgerToss::customers; ++index) {
      const int period = toss().period(index);
      // The period + 1 losses take the meter from p + 2 down to 1. For a period of 2 that is tick
      // 6, at 36 + 32 * 5 = 196; for a period of 3 it is tick 12, at 388.
      first = std::min(first, 36 + 32 * (period * (period + 1) - 1));
    }
    return first;
  }
};

TEST_F(BurgerTossTest, MostChildrenWinWithinFiveTossesAndOneWhoDoesNothingStarvesSomebody) {
  constexpr int children = 20;
  int winners = 0, firstTime = 0;
  for (std::uint64_t seed = 1; seed <= children; ++seed) {
    // The world outlives each entry into the scene, so a win by the child before would otherwise
    // count for this one.
    world().talkedchappy = false;
    bool winner = false;
    for (int tries = 0; tries < 5 && !winner; ++tries) {
      enter(SceneId::Burgerz, {});
      closeOpening();
      // Gives each toss slips of its own: child 1 plays seeds 10 to 14, child 2 plays 20 to 24.
      tossBurgers(*this, {.seed = seed * 10 + static_cast<std::uint64_t>(tries)});
      winner = world().talkedchappy;
      firstTime += winner && tries == 0;
    }
    winners += winner;
  }
  RecordProperty("winners", winners);
  std::cout << "burger toss: " << winners << " of " << children << " children win within five tosses, "
            << firstTime << " at the first\n";
  EXPECT_GE(winners, 15);

  // The second half of the test: a fresh toss that nobody touches has to end in a starve.
  enter(SceneId::Burgerz, {});
  closeOpening();
  EXPECT_TRUE(until([&] { return balloon() != 0; }, 2000));
  EXPECT_EQ(balloon(), starved);
}

// The landing asks the mouth's drawn shape: the corner of its box is empty sky.
TEST_F(BurgerTossTest, OnlyABurgerThatLandsOnTheMouthItselfFeedsAndEarns) {
  closeOpening();
  const Rect box = toss().mouth(1).bounds();
  // Both throws are compared with this value, so they have to land before the customer's meter
  // loses a frame by itself.
  const int before = toss().meter(1);
  throwAt({box.left + 2, box.top + 2});
  EXPECT_EQ(toss().meter(1), before);
  EXPECT_EQ(world().dacos, -2);

  throwAt(mouthOf(1));
  EXPECT_EQ(toss().meter(1), before + 1);
  EXPECT_EQ(world().dacos, 0);
  EXPECT_EQ(dacosLabel(), "dacos:0");
}

// The VIP coin toss can fill the purse to the top of what it holds; a fed burger keeps it there.
TEST_F(BurgerTossTest, AFullPurseStaysFull) {
  constexpr int brim = std::numeric_limits<int>::max();
  // One below the limit, so the 2 dacos for the fed burger don't fit and the sum has to stop at
  // the brim instead of overflowing.
  world().dacos = brim - 1;
  closeOpening();
  throwAt(mouthOf(1));
  EXPECT_EQ(world().dacos, brim);
  EXPECT_EQ(dacosLabel(), "dacos:" + std::to_string(brim));
}

TEST_F(BurgerTossTest, PressesThatCloseABalloonOrLieOnTheCounterOnlyMoveTheProbe) {
  // This touch closes the opening balloon and must not throw the burger as well.
  tap(Balloon::closeArea.centre());
  frames();
  EXPECT_TRUE(toss().burgerInHand());
  tap({600, 470});
  frames(3);
  EXPECT_TRUE(toss().burgerInHand());
  EXPECT_THAT(texts(), Contains("burgers:30"));
  tap(mouthOf(2));
  frames(3);
  EXPECT_FALSE(toss().burgerInHand());
  EXPECT_THAT(texts(), Contains("burgers:29"));
  // The save counts burgers thrown while the label counts those left: 30 - 29 = 1.
  EXPECT_EQ(world().SAVEGAME.get<int>("burgercounter"), 1);
}

TEST_F(BurgerTossTest, HoldingAnArrowWalksTheViewToItsBoundAndSinksTheBurgerUntilLetGo) {
  closeOpening();
  const double feard = mouthOf(1).x;
  press({216, 556});
  frames(10);
  // The view moves 16 a frame, so ten frames shift the mouth 160 to the right.
  EXPECT_EQ(mouthOf(1).x, feard + 10 * 16);
  EXPECT_GT(toss().burger().y, BurgerToss::hand.y);
  frames(40);
  EXPECT_EQ(toss().backgroundX(), 0);
  const double stopped = mouthOf(1).x;
  frames(5);
  EXPECT_EQ(mouthOf(1).x, stopped);
  release();
  frames();
  EXPECT_EQ(toss().burger().y, BurgerToss::hand.y);
  EXPECT_FALSE(playing("footsteps"));
}

// No dacos at the start, five misses and a starve.
TEST_F(BurgerTossTest, MissesAndAStarveTakeTheBalanceBelowNothingAndItIsKeptAsItLeaves) {
  closeOpening();
  for (int miss = 0; miss < 5; ++miss) throwAt(emptySky);
  ASSERT_TRUE(until([&] { return balloon() != 0; }, 2000));
  EXPECT_EQ(balloon(), starved);
  // Five misses cost 10 and the starve another 10.
  EXPECT_EQ(world().dacos, -20);
  EXPECT_EQ(dacosLabel(), "dacos:-20");
  closeBalloon();
  ASSERT_TRUE(until([&] { return world().scene == SceneId::Part5; }, 3));
  EXPECT_EQ(place(), backAtStand);
  EXPECT_EQ(world().SAVEGAME.get<int>("dacos"), -20);
  // Still 0 after this loss, where the quit test expects 1 and the win test 2.
  EXPECT_EQ(world().unlockedburgz, 0);
}

// The balloon follows the starve 48 frames later.
TEST_F(BurgerTossTest, AnUnfedCustomerStarvesOnTheTickHisPeriodSays) {
  const int first = firstStarve();
  closeBalloon();  // its frame is the first of play
  // Closing the balloon was play frame 1, so this stops one frame short of first + 48. With a
  // first starve at 196 it reaches frame 243, and the balloon is due at 244.
  frames(first + 48 - 2);
  EXPECT_EQ(balloon(), 0);
  frames();
  EXPECT_EQ(balloon(), starved);
}

// A burger on its way stays in sight where the starve caught it, and goes with the customers as the view
// turns to the starving one; a burger still in the hand is hidden.
TEST_F(BurgerTossTest, AStarveHidesTheBurgerInTheHandButNotOneOnItsWay) {
  for (const bool thrown : {false, true}) {
    SCOPED_TRACE(thrown ? "on its way" : "in the hand");
    enter(SceneId::Burgerz, {});
    const int starve = firstStarve();
    closeBalloon();
    // Play now stands five frames before the starve, late enough that a burger thrown here is
    // still in the air when it comes.
    frames(starve - 6);
    if (thrown) tap(emptySky);
    ASSERT_TRUE(until([&] { return toss().phase() == BurgerToss::Phase::Starving; }, 8));
    EXPECT_EQ(toss().burger().visible, thrown);
    EXPECT_EQ(toss().burgerInHand(), !thrown);
    const Point burger = toss().burger().position();
    const double mouth = mouthOf(0).x;
    frames(3);
    ASSERT_NE(mouthOf(0).x, mouth) << "the view turns by itself";
    // How far the view has turned, measured on a customer; a burger in flight must have shifted by
    // exactly as much.
    const Point panned{mouthOf(0).x - mouth, 0};
    if (thrown) {
      EXPECT_EQ(toss().burger().position(), burger + panned);
    }
  }
}

TEST_F(BurgerTossTest, FeedingAFullCustomerMakesHimSickAndCostsTwentyAfterTheRecordIsTaken) {
  closeOpening();
  while (toss().meter(2) < BurgerToss::fullMeter) throwAt(mouthOf(2));
  const int feeds = world().dacos;
  throwAt(mouthOf(2));
  EXPECT_EQ(toss().phase(), BurgerToss::Phase::Overfed);
  tap(mouthOf(1));
  frames(3);
  EXPECT_TRUE(toss().burgerInHand()) << "no throw while somebody is sick";
  ASSERT_TRUE(until([&] { return balloon() != 0; }, 100));
  EXPECT_EQ(balloon(), overfed);
  // The burger that makes him sick still pays its 2, and the record is taken before the 20 come
  // off. If filling him left 10 dacos, the record is 12 and the balance ends at -8.
  EXPECT_EQ(world().SAVEGAME.get<int>("maxdacos"), feeds + 2);
  EXPECT_EQ(world().dacos, feeds + 2 - 20);
}

TEST_F(BurgerTossTest, TheQuitButtonLeavesAtOnceAndCountsAsAnEndButWinsNothing) {
  closeOpening();
  throwAt(mouthOf(1));
  tap(quitButton);
  frames();
  ASSERT_EQ(world().scene, SceneId::Part5);
  EXPECT_EQ(place(), backAtStand);
  EXPECT_EQ(world().unlockedburgz, 1);
  EXPECT_FALSE(world().talkedchappy);
  EXPECT_THAT(world().completedgames, Not(Contains(MinigameId::BurgerToss)));
}

// Pressed under the opening balloon, the quit waits for it to close, and the toss's tune never starts.
TEST_F(BurgerTossTest, AQuitUnderTheOpeningBalloonLeavesWhenItClosesWithNothingStillPlaying) {
  tap(quitButton);
  frames(3);
  EXPECT_EQ(world().scene, SceneId::Burgerz);
  closeBalloon();
  frames(2);
  ASSERT_EQ(world().scene, SceneId::Part5);
  EXPECT_FALSE(playing("bsong"));
  EXPECT_FALSE(playing("footsteps"));
}

TEST_F(BurgerTossTest, ThirtyBurgersLandedWinFiftyAndNobodyGetsHungrierAfterwards) {
  closeOpening();
  // Tossing one look per call lets the loop stop as soon as the toss is won; a longer call would
  // run on until the win balloon opens. Each call starts a new feeder and lets go at its end, so a
  // walk is made of one-frame presses.
  for (int frame = 0; frame < 8000 && !world().talkedchappy && balloon() == 0; ++frame)
    tossBurgers(*this, {.seed = 3, .lag = 0, .aimError = 0}, 1);
  ASSERT_TRUE(world().talkedchappy);
  EXPECT_EQ(balloon(), 0) << "the win balloon waits 48 frames";
  std::array<int, BurgerToss::customers> meters{};
  // Taken between the win and its balloon, to show that no meter drops during the wait.
  for (int index = 0; index < BurgerToss::customers; ++index) meters[index] = toss().meter(index);
  const int before = world().dacos;
  ASSERT_TRUE(until([&] { return balloon() != 0; }, 60));
  EXPECT_EQ(balloon(), won);
  EXPECT_EQ(world().dacos, before + 50);
  for (int index = 0; index < BurgerToss::customers; ++index) EXPECT_EQ(toss().meter(index), meters[index]);
  EXPECT_FALSE(playing("bsong"));
  closeBalloon();
  ASSERT_TRUE(until([&] { return world().scene == SceneId::Part5; }, 3));
  EXPECT_EQ(world().unlockedburgz, 2);
  EXPECT_THAT(world().completedgames, Contains(MinigameId::BurgerToss));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
}

// Unlike the story fixture this enters no scene, since each test goes in by way of the replay.
class BurgerReplayTest : public GameTest {};

TEST_F(BurgerReplayTest, FollowsTheReplayProtocolAndScoresTheBurgersFed) {
  const auto playRun = [this] {
    ASSERT_EQ(listen(), 447);
    frames();
    EXPECT_THAT(texts(), Not(Contains(testing::HasSubstr("Highscore"))));
    // The cap may cut the run short, so the protocol check can't count on a finished toss here.
    tossBurgers(*this, {.lag = 0, .aimError = 0}, 300);
  };
  expectReplayProtocol(*this, MinigameId::BurgerToss, playRun);
}

TEST_F(BurgerReplayTest, EveryTwentyFeedsMakeTheCustomersHungrierWithNoDacosChanged) {
  enterReplay(*this, MinigameId::BurgerToss);
  // Read again after the run, so the same scene object has to last until the retry panel is up.
  const auto& toss = dynamic_cast<const BurgerToss&>(scene());
  std::array<int, BurgerToss::customers> periods{};
  for (int index = 0; index < BurgerToss::customers; ++index) periods[index] = toss.period(index);
  listen();
  const int dacos = world().dacos;
  tossBurgers(*this, {.lag = 0, .aimError = 0}, 20000);
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_EQ(world().dacos, dacos);
  const auto fed = HighScore(world(), MinigameId::BurgerToss).best();
  ASSERT_TRUE(fed);
  // The customers get hungrier only after twenty feeds, so a shorter run has nothing to compare.
  if (*fed < 20) GTEST_SKIP() << "the run ended before a round";
  // A period of 3 has to fall below 3, but one that started at 1 may stay there, because it is
  // compared with 2.
  for (int index = 0; index < BurgerToss::customers; ++index)
    EXPECT_LT(toss.period(index), std::max(periods[index], 2));
}

}  // namespace
}  // namespace zv
