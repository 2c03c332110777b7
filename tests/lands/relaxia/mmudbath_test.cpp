#include "lands/relaxia/mmudbath.h"
#include "lands/relaxia/mud_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

class MudReplay : public GameTest {
 protected:
  void start() { enter(SceneId::MMudbath, {}); }
  // A thing that a whole battery always finds.
  void startWithABigThing() {
    do start();
    while (game().hiddenThing().height() < 90);
  }
  const mmudbath& game() const { return dynamic_cast<const mmudbath&>(scene()); }
  std::string gauge() const { return "Battery:" + std::to_string(game().charge()); }
  void findOne() {
    const int before = game().finds();
    rubMud(*this, thingSearch, [&] { return game().finds() > before || game().batteryIsDead(); });
  }
};

// Each thing lies wholly in the bath, on the grid, stopped on its first frame.
TEST_F(MudReplay, EveryThingIsHiddenWhollyOnTheGrid) {
  std::set<std::string> seen;
  for (int run = 0; run < 40; ++run) {
    start();
    const Clip& thing = game().hiddenThing();
    seen.insert(thing.symbol().name);
    EXPECT_EQ(thing.currentFrame(), 1);
    EXPECT_FALSE(thing.playing());
    EXPECT_EQ(static_cast<int>(thing.x) % 8, 0);
    EXPECT_EQ(static_cast<int>(thing.y) % 8, 0);
    EXPECT_GE(thing.x, 16);
    EXPECT_GE(thing.y, 16);
    EXPECT_LE(thing.x + thing.width(), 944) << thing.symbol().name;
    EXPECT_LE(thing.y + thing.height(), 464) << thing.symbol().name;
    EXPECT_TRUE(touching(game().mud(), thing)) << "hidden at the start";
  }
  EXPECT_GT(seen.size(), 8);
}

// A find scores the charge left, and the next battery is five weaker under fresh mud.
TEST_F(MudReplay, AFindScoresTheChargeLeftAndRefillsALittleLess) {
  startWithABigThing();
  EXPECT_EQ(balloon(), 491);
  EXPECT_THAT(texts(), Contains("Highscore = 0"));
  closeBalloon();
  frames();
  EXPECT_THAT(texts(), Contains("Score = 0"));

  // Only a moving finger rubs here.
  press({200, 300});
  frames(3);
  EXPECT_EQ(gauge(), "Battery:250");
  release();

  findOne();
  ASSERT_EQ(game().finds(), 1);
  const int left = game().charge();
  EXPECT_EQ(game().score(), left);
  EXPECT_THAT(texts(), Contains("found it!"));
  ASSERT_TRUE(until([this] { return game().charge() == 245; }, 200)) << "after the jingle";
  EXPECT_THAT(texts(), Contains("Score = " + std::to_string(left)));
  EXPECT_TRUE(touching(game().mud(), game().hiddenThing())) << "the next thing is under fresh mud";
  EXPECT_TRUE(game().mud().leftAt(game().hiddenThing().bounds().centre()));

  findOne();
  ASSERT_EQ(game().finds(), 2);
  ASSERT_TRUE(until([this] { return game().charge() == 240; }, 200));
}

// The rub that takes the last of the charge and the last of the mud is a find, worth nothing, and the game
// goes on with a fresh battery.
TEST_F(MudReplay, AFindOnTheLastRubScoresNothingAndGoesOn) {
  const Random dice = platform().random;
  startWithABigThing();
  closeBalloon();
  frames();
  findOne();
  ASSERT_EQ(game().finds(), 1);
  const int rubsNeeded = (MudRubbing::fullCharge - game().charge()) / MudRubbing::rubCost;

  // The same bath again, with all the spare charge spent first, in a corner where no thing lies.
  platform().random = dice;
  startWithABigThing();
  closeBalloon();
  frames();
  press({40, 600});
  for (int rub = 0; rub < MudRubbing::fullCharge / MudRubbing::rubCost - rubsNeeded; ++rub, frames())
    move({40.0 + rub % 2, 600});
  release();
  findOne();
  ASSERT_EQ(game().finds(), 1) << "the battery died first";
  EXPECT_EQ(game().score(), 0);
  EXPECT_FALSE(game().batteryIsDead());
  ASSERT_TRUE(until([this] { return game().charge() == 245; }, 200));
}

// The battery dies with the thing shown over the mud; it goes back under it for the retry panel.
TEST_F(MudReplay, TheDeadBatteryShowsWhereTheThingWas) {
  start();
  closeBalloon();
  frames();
  press({40, 600});
  for (int rub = 0; rub < MudRubbing::fullCharge / MudRubbing::rubCost; ++rub, frames())
    move({40.0 + rub % 2, 600});
  frames();
  ASSERT_TRUE(game().batteryIsDead());
  const auto& layers = scene().children();
  const auto at = [&](const Node& node) { return std::ranges::find(layers, &node) - layers.begin(); };
  EXPECT_GT(at(game().hiddenThing()), at(game().mud()));
  EXPECT_THAT(texts(), Contains("battery dead!"));
  ASSERT_TRUE(until([this] { return find("tryagain"_art) != nullptr; }, 400));
  EXPECT_LT(at(game().hiddenThing()), at(game().mud()));
  EXPECT_THAT(texts(), Not(Contains("NEW HIGH SCORE!"))) << "a score of 0 is no better than none";
}

TEST_F(MudReplay, FollowsTheReplayProtocol) {
  expectReplayProtocol(*this, MinigameId::MudBath, [this] {
    closeBalloon();
    rubMud(*this, thingSearch, [this] { return game().batteryIsDead(); });
  });
}

}  // namespace
}  // namespace zv
