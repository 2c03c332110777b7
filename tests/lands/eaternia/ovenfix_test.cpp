#include "lands/eaternia/ovenfix.h"

#include "lands/eaternia/oven_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

using enum SceneId;

class OvenFixTest : public GameTest {
 protected:
  const OvenFix& game() const { return dynamic_cast<const OvenFix&>(scene()); }
};

TEST_F(OvenFixTest, TheMeterWaitsForTheOpeningAndFillsIn360FramesOfPlay) {
  enter(Ovenfix, {600, 448});
  EXPECT_EQ(balloon(), 209);
  frames(20);
  EXPECT_EQ(game().pressure(), OvenFix::meterStart);
  closeBalloon();
  frames(358);
  EXPECT_EQ(balloon(), 0);
  frames(2);
  EXPECT_EQ(balloon(), 210);
  closeBalloon();
  EXPECT_EQ(world().scene, Eaternia3);
  EXPECT_EQ(world().returnPoint(), Point(520, 448));
  EXPECT_FALSE(world().fixedoven);
}

TEST_F(OvenFixTest, TheCrosshairKeepsToTheCentreLineUntilPushedOffIt) {
  enter(Ovenfix, {0, 0});
  closeBalloon();
  const double startY = game().crosshair().y;
  frames(20);
  EXPECT_EQ(game().crosshair().x, 480);
  EXPECT_GT(std::abs(game().crosshair().y - 320), std::abs(startY - 320));

  const Point before = game().crosshair().position();
  tap(OvenFix::bolts[3].place + Point{88, 80});
  EXPECT_EQ(game().crosshair().x, before.x + 40 + 3);
}

TEST_F(OvenFixTest, TheQuitButtonLeavesWithNoBalloonAndNothingChanged) {
  enter(Ovenfix, {0, 0});
  closeBalloon();
  tap({40, 40});
  frames();
  EXPECT_EQ(world().scene, Eaternia3);
  EXPECT_EQ(balloon(), 0);
  EXPECT_FALSE(world().fixedoven);
}

TEST(OvenFixBar, MostChildrenMendTheOvenWithinFiveTries) {
  constexpr int children = 20;
  int won = 0;
  int tries = 0;
  for (std::uint64_t seed = 1; seed <= children; ++seed) {
    Player kid({.seed = seed});
    for (int attempt = 0; attempt < 5 && !kid.world().fixedoven; ++attempt) {
      kid.enter(Ovenfix, {0, 0});
      knockTheValve(kid, {.seed = seed * 10 + attempt, .lag = 6, .aimError = 16});
      ++tries;
    }
    won += kid.world().fixedoven;
  }
  std::printf("children who mended the oven: %d of %d, in %d tries\n", won, children, tries);
  EXPECT_GE(won, 15);
}

TEST_F(OvenFixTest, AReplayWithoutAHitScoresNothingAndKeepsTheBest) {
  world().unlock(MinigameId::OvenFix);
  enter(MOvenfix, {0, 0});
  EXPECT_EQ(balloon(), 465);
  EXPECT_THAT(texts(), Contains("Highscore = 0"));
  EXPECT_TRUE(world().SAVEGAME.get<double>("moven"));
  closeBalloon();
  EXPECT_THAT(texts(), Contains("score = 0"));
  ASSERT_TRUE(reachRetryPanel(*this, 500));
  EXPECT_THAT(texts(), Not(Contains("NEW HIGH SCORE!")));
  EXPECT_THAT(texts(), Contains("Highscore = 0"));
}

TEST_F(OvenFixTest, TheReplayFollowsTheProtocolWithTheOvensAsItsScore) {
  std::uint64_t seed = 0;
  expectReplayProtocol(*this, MinigameId::OvenFix, [&] { knockTheValve(*this, child(++seed)); });
}

}  // namespace
}  // namespace zv
