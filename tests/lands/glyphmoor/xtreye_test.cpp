#include <cmath>
#include <iostream>

#include "lands/glyphmoor/xtreye_player.h"

namespace zv {
namespace {

constexpr Point returnPoint{600, 456};

class Xtreye : public GameTest {
 protected:
  Xtreye() { enter(SceneId::Xtreye, returnPoint); }

  const xtreye& test() const { return dynamic_cast<const xtreye&>(scene()); }
  const Clip& cross() const { return test().crosshair(); }
};

// A child's thumb: a quarter of a second behind what happens, and up to 16 points off.
TEST(XtreyeChildren, MostFindTheZWithinFiveTriesFromXsRoom) {
  int won = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Player child({.seed = seed});
    child.world().xtreyestest = true;
    child.enter(SceneId::Xframe, {480, 552});
    if (winXtreyeTest(child, {.seed = seed, .lag = 6, .aimError = 16})) ++won;
  }
  std::cout << "xtreye test: " << won << " of 20 children win within five tries\n";
  EXPECT_GE(won, 15);
}

TEST_F(Xtreye, WhoeverDoesNothingRunsOutOfLightAndIsSentBackWithNobody) {
  frames(xtreye::fullPower - xtreye::lowPower - 1);
  EXPECT_FALSE(find("powerlow"_art));
  frames();
  EXPECT_TRUE(find("powerlow"_art));
  EXPECT_THAT(sounds(), Contains("lamplow"));
  frames(xtreye::lowPower - 1);
  EXPECT_EQ(world().scene, SceneId::Xtreye);
  frames();
  EXPECT_EQ(world().scene, SceneId::Xframe);
  EXPECT_EQ(world().xtreyegot, xtreye::timedOut);
  EXPECT_TRUE(world().fromxgame);
  EXPECT_FALSE(world().wonxtreye);
  EXPECT_EQ(place(), returnPoint);
}

// No letter starts in the light, so the first tap on it finds nobody.
TEST_F(Xtreye, OnlyATapOnTheLightZapsAndOneThatFindsNobodyChangesNothing) {
  tap({900, 600});
  frames();
  EXPECT_FALSE(find("greenblast"_art));
  EXPECT_THAT(sounds(), Not(Contains("xtreyeszap")));

  tap(xtreye::start + Point{60, 40});
  EXPECT_TRUE(find("greenblast"_art));
  EXPECT_THAT(sounds(), Contains("xtreyeszap"));
  frames(xtreye::zapFrames + 2);
  EXPECT_FALSE(find("greenblast"_art));
  EXPECT_EQ(world().scene, SceneId::Xtreye);
  EXPECT_EQ(world().xtreyegot, xtreye::timedOut);
}

TEST_F(Xtreye, TheCrossStaysOnTheField) {
  for (const Point corner : {Point{0, 0}, {959, 0}, {959, 639}, {0, 639}}) {
    press(corner);
    for (int frame = 0; frame < 40; ++frame) {
      frames();
      ASSERT_TRUE(xtreye::crosshairRange.contains(cross().position())) << cross().position();
    }
    release();
  }
  // Straight along an edge he gets all the way; a step that would leave the field is not taken at all.
  press({0, cross().y});
  frames(130);
  EXPECT_EQ(cross().x, xtreye::crosshairRange.left);
}

// Watched over a whole search: each letter stands still outside the light and steps 3 points an axis in it,
// never into a wall or off the field.
TEST(XtreyeLetters, RunOnlyFromTheLightAndNeverIntoAWall) {
  Player player({.seed = 3});
  player.enter(SceneId::Xtreye, returnPoint);
  const auto& test = dynamic_cast<const xtreye&>(player.scene());
  const Clip& walls = *player.find("xtreyesobj"_art);
  std::vector<Point> before;
  for (const Clip& letter : test.letters()) before.push_back(letter.position());

  int moves = 0;
  player.press({100, 100});
  for (int frame = 0; frame < 200 && player.world().scene == SceneId::Xtreye; ++frame) {
    player.move(frame < 100 ? Point{100, 100} : Point{860, 540});
    player.frames();
    if (player.world().scene != SceneId::Xtreye) break;
    const Rect light = test.light().bounds();
    for (std::size_t index = 0; index < before.size(); ++index) {
      const Clip& letter = test.letters()[index];
      const Point step = letter.position() - before[index];
      ASSERT_LE(std::abs(step.x), xtreye::fleeSpeed);
      ASSERT_LE(std::abs(step.y), xtreye::fleeSpeed);
      if (step != Point{}) {
        ++moves;
        ASSERT_TRUE(light.overlaps(letter.bounds().moved(step * -1)));
      }
      ASSERT_FALSE(touching(letter, walls));
      ASSERT_TRUE(xtreye::letterRange.contains(letter.position()));
      before[index] = letter.position();
    }
  }
  player.release();
  EXPECT_GT(moves, 0);
}

TEST_F(Xtreye, TheZWonIsHandedBackAtTheReturnPoint) {
  searchForTheZ(*this, {});
  EXPECT_EQ(world().scene, SceneId::Xframe);
  EXPECT_EQ(world().xtreyegot, 0);
  EXPECT_TRUE(world().wonxtreye);
  EXPECT_TRUE(world().fromxgame);
  EXPECT_EQ(place(), returnPoint);
}

}  // namespace
}  // namespace zv
