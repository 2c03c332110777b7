/*
 * Tests the oven game in its story form and its replay form. The story tests enter the scene,
 * close the opening balloon, which holds the meter still, and then step frames or place the valve
 * and crosshair by hand to get an exact blow. They check pressure, sounds, balloons and the scene
 * returned to. The replay tests watch the score texts and how each further oven begins, and one
 * test measures how often simulated children win.
 */
#include "lands/eaternia/ovenfix.h"

#include "lands/eaternia/oven_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

using enum SceneId;

class OvenFixTest : public GameTest {
 protected:
  // The cast is to a reference, so it throws std::bad_cast once the game has given way to another
  // scene. Call it only while the oven game is on.
  const OvenFix& game() const { return dynamic_cast<const OvenFix&>(scene()); }
};

TEST_F(OvenFixTest, TheMeterWaitsForTheOpeningAndFillsIn360FramesOfPlay) {
  enter(Ovenfix, {600, 448});
  EXPECT_EQ(balloon(), 209);
  frames(20);
  EXPECT_EQ(game().pressure(), OvenFix::meterStart);
  closeBalloon();
  // The loss has to fall on the 359th or 360th frame after the balloon closes: 358 frames must
  // show nothing, and two more must bring the balloon.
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
  // The crosshair drifts up or down, away from the middle at 320, while its x stays at 480.
  EXPECT_GT(std::abs(game().crosshair().y - 320), std::abs(startY - 320));

  const Point before = game().crosshair().position();
  tap(OvenFix::bolts[3].place + Point{88, 80});
  // With x still at 480 before the tap, it must read 523 afterwards.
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

// Between two frames the valve and the crosshair are put where the blow is wanted, and the finger comes down.
TEST_F(OvenFixTest, ABlowLandsOnlyUnderTheCrosshairAndThenTurnsNoBolt) {
  const auto strike = [this](Point point) {
    press(point);
    release();
  };
  enter(Ovenfix, {0, 0});
  closeBalloon();
  frames();
  // game() gives only const access, so the constness is cast away to put the clips where a blow
  // needs them.
  auto& valve = const_cast<Clip&>(game().valve());
  auto& crosshair = const_cast<Clip&>(game().crosshair());
  const Point onBolt = OvenFix::bolts[0].place + Point{88, 80};
  const double before = game().pressure();

  // The tapped point lies on both the valve and bolt 0, but the crosshair is elsewhere. The bolt
  // must answer: the crosshair goes from (480, 320) to (440, 280) and the pressure stays as it
  // was.
  valve.moveTo(onBolt);
  crosshair.moveTo({480, 320});
  strike(onBolt);
  EXPECT_EQ(game().pressure(), before);
  EXPECT_EQ(game().crosshair().position(), Point(440, 280));
  EXPECT_THAT(sounds(), Contains("ratchet"));
  EXPECT_THAT(sounds(), Not(Contains("hammer")));

  frames(8);
  // Read afresh, because the meter has climbed during the eight frames and the relief is compared
  // exactly.
  const double beforeTheBlow = game().pressure();
  valve.moveTo(onBolt);
  crosshair.moveTo(onBolt);
  strike(onBolt);
  EXPECT_EQ(game().pressure(), beforeTheBlow - OvenFix::hitRelief);
  // The crosshair staying put shows that the bolt under the valve did not turn as well. The valve
  // itself must jump away.
  EXPECT_EQ(game().crosshair().position(), onBolt);
  EXPECT_NE(game().valve().position(), onBolt);
  EXPECT_THAT(sounds(), Contains("hammer"));
  EXPECT_EQ(balloon(), 0);
}

// Two blows mend it only within the first 48 frames of play; later a third is needed.
TEST_F(OvenFixTest, TheWinIsTestedRightAfterEachBlow) {
  for (const auto& [pause, blows] : {std::pair{10, 2}, {60, 3}}) {
    // The first round mends the oven, so the flag is cleared for the second to prove its own win.
    world().fixedoven = false;
    enter(Ovenfix, {0, 0});
    closeBalloon();
    frames(pause);
    int struck = 0;
    // The limit of four ends the loop if no win comes, and the count then fails the check below.
    while (balloon() == 0 && struck < 4) {
      auto& valve = const_cast<Clip&>(game().valve());
      // A hit sends the valve elsewhere, so it is put back before each blow.
      valve.moveTo({480, 320});
      const_cast<Clip&>(game().crosshair()).moveTo({480, 320});
      press({480, 320});
      release();
      ++struck;
    }
    EXPECT_EQ(struck, blows) << "after a pause of " << pause;
    EXPECT_EQ(balloon(), 211);
    EXPECT_TRUE(world().fixedoven);
    EXPECT_FALSE(find("pressure"_art));
  }
}

TEST(OvenFixBar, MostChildrenMendTheOvenWithinFiveTries) {
  constexpr int children = 20;
  int won = 0;
  int tries = 0;
  for (std::uint64_t seed = 1; seed <= children; ++seed) {
    Player kid({.seed = seed});
    for (int attempt = 0; attempt < 5 && !kid.world().fixedoven; ++attempt) {
      kid.enter(Ovenfix, {0, 0});
      // Ten seeds are set aside for each child, so no two games share one: child 1 uses 10 to 14,
      // child 2 uses 20 to 24.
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

// Each oven fixed starts the next fuller and fills it faster, after a pause for the jingle.
TEST_F(OvenFixTest, EachOvenOfTheReplayStartsFullerAndFillsFaster) {
  world().unlock(MinigameId::OvenFix);
  enter(MOvenfix, {0, 0});
  closeBalloon();
  frames();
  // Each further oven adds 25 to the starting pressure and 0.25 to the climb per frame.
  for (const auto& [ovens, start, climb] : {std::tuple{1, -335.0, 1.25}, {2, -310.0, 1.5}}) {
    const std::string score = "score = " + std::to_string(ovens);
    for (int blows = 0; blows < 5 && !std::ranges::count(texts(), score); ++blows) {
      const_cast<Clip&>(game().valve()).moveTo({480, 320});
      const_cast<Clip&>(game().crosshair()).moveTo({480, 320});
      press({480, 320});
      release();
    }
    EXPECT_THAT(texts(), Contains(score));
    EXPECT_EQ(game().pressure(), start);
    EXPECT_THAT(sounds(), Contains("bwin"));
    // Waits out the pause until the pressure first moves. One step must then have been added: -335
    // + 1.25 = -333.75 for the first, -310 + 1.5 = -308.5 for the second.
    ASSERT_TRUE(until([this, start] { return game().pressure() != start; }, 240));
    EXPECT_EQ(game().pressure(), start + climb);
  }
}

TEST_F(OvenFixTest, TheReplayFollowsTheProtocolWithTheOvensAsItsScore) {
  std::uint64_t seed = 0;
  // The seed goes up with each game played, so every one is played by a different child.
  expectReplayProtocol(*this, MinigameId::OvenFix, [&] { knockTheValve(*this, child(++seed)); });
}

}  // namespace
}  // namespace zv
