#include <algorithm>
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
  Clip& letter(std::size_t index) { return const_cast<Clip&>(test().letters()[index]); }

  // Puts the cross, and with it the light, in a clear part of the vault, and every letter far from it.
  void lightUp(Point place) {
    const_cast<Clip&>(cross()).moveTo(place);
    for (std::size_t index = 0; index < test().letters().size(); ++index)
      letter(index).moveTo({10, 40. * index});
    frames();
  }
  void underCross(std::size_t index) {
    letter(index).moveBy(cross().position() - letter(index).bounds().centre());
  }
  bool backInXsRoom(int most) {
    return until([this] { return world().scene == SceneId::Xframe; }, most);
  }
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

// The dark's window is wider than the light, so a letter that the light finds can be seen running.
TEST_F(Xtreye, TheLightLiesWithinTheWindowOfTheDark) {
  const Node& dark = *find("lightmask"_art)->parent();
  const Rect lit = test().light().bounds();
  for (double y = lit.top; y <= lit.bottom; y += 4) {
    for (double x = lit.left; x <= lit.right; x += 4) {
      if (test().light().covers({x, y})) {
        ASSERT_FALSE(dark.covers({x, y})) << Point(x, y);
      }
    }
  }
}

TEST_F(Xtreye, ATapFindsTheLowestLetterUnderTheCrossAndTheZapEndsTheTest) {
  struct Case {
    std::size_t under[2];
    int got;
  };
  for (const Case& tapped : {Case{{3, 0}, 0}, Case{{5, 2}, 2}}) {
    world().wonxtreye = false;
    enter(SceneId::Xtreye, returnPoint);
    lightUp({440, 80});
    for (const std::size_t index : tapped.under) underCross(index);
    tap(cross().position());
    EXPECT_TRUE(backInXsRoom(xtreye::zapFrames));
    EXPECT_EQ(world().xtreyegot, tapped.got);
    EXPECT_EQ(world().wonxtreye, tapped.got == 0);
  }
}

TEST_F(Xtreye, ASecondFindingTapDuringTheZapHasTheLastWordButNotItsOwnZap) {
  lightUp({440, 80});
  underCross(4);
  tap(cross().position());
  underCross(1);
  tap(cross().position());
  EXPECT_TRUE(backInXsRoom(xtreye::zapFrames - 2));
  EXPECT_EQ(world().xtreyegot, 1);
  EXPECT_EQ(std::ranges::count(sounds(), "xtreyeszap"), 1);
}

TEST_F(Xtreye, ALampThatGoesOutDuringTheZapOfTheZLeavesATimeOutWithTheZWon) {
  lightUp({440, 80});
  frames(test().powerLeft() - 3);
  underCross(0);
  tap(cross().position());
  EXPECT_TRUE(backInXsRoom(3));
  EXPECT_EQ(world().xtreyegot, xtreye::timedOut);
  EXPECT_TRUE(world().wonxtreye);
}

// One frame in the light: 3 points away from the cross on each axis that lets the letter go.
TEST_F(Xtreye, ALetterInTheLightStepsAwayOnEachAxisThatLetsIt) {
  struct Case {
    const char* where;
    Point cross, at, step;
  };
  const Case cases[] = {
      {"below right of the cross", {440, 80}, {470, 100}, {3, 3}},
      {"level with the cross, which sends it the lower way", {440, 80}, {440, 80}, {-3, -3}},
      {"at the field's right edge", {860, 40}, {880, 30}, {0, -3}},
      {"out of the light", {440, 80}, {60, 300}, {0, 0}},
  };
  for (const Case& lit : cases) {
    lightUp(lit.cross);
    letter(1).moveTo(lit.at);
    frames();
    EXPECT_EQ(letter(1).position() - lit.at, lit.step) << lit.where;
  }
}

// A step into a lower letter is taken back on both axes; one into a higher letter is not.
TEST_F(Xtreye, ALetterGivesWayToLowerLettersOnly) {
  const auto besides = [this](std::size_t mover, std::size_t other, double side) {
    const Rect box = letter(mover).bounds(), next = letter(other).bounds();
    const double gap = side > 0 ? next.right + 2 - box.left : next.left - 2 - box.right;
    letter(mover).moveBy({gap, letter(other).y - letter(mover).y});
  };

  lightUp({460, 80});
  letter(2).moveTo({470, 100});
  besides(1, 2, +1);
  Point two = letter(2).position(), one = letter(1).position();
  frames();
  EXPECT_EQ(letter(2).position(), two);
  EXPECT_EQ(letter(1).position() - one, Point(3, 3));

  lightUp({800, 80});
  letter(2).moveTo({880, 100});  // against the edge, so it goes only down
  besides(1, 2, -1);
  two = letter(2).position(), one = letter(1).position();
  frames();
  EXPECT_EQ(letter(2).position() - two, Point(0, 3));
  EXPECT_EQ(letter(1).position() - one, Point(3, 3));
  EXPECT_TRUE(letter(1).boxMeets(letter(2)));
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
