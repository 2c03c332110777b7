/*
 * Turns presses, holds and taps into steps, a menu call or a drop, first on the bare steering
 * functions and then through a yard scene. The fixture enters the castle at (400, 320) before each
 * Input test, so expected places are that point plus 8 pixels for each step taken.
 */
#include "shell/steering.h"
#include "shell/yard.h"

namespace zv {
namespace {

TEST(Steering, ChoosesTheStepByWholeDegrees) {
  struct Case {
    Point (*mode)(Point, Ways);
    Ways ways;
    Point offset, step;
  };
  // The rows sit close to the limits. On the pad an offset of 35 gives no step and 36 gives one.
  // (11, -5) lies about 24.4 degrees off the horizontal and is already diagonal, while (-14, 32)
  // lies 23.6 off the vertical and is still straight. With four ways an exact diagonal gives no
  // step.
  const Case cases[] = {
      {stepTowards, Ways::Eight, {10, -10}, {0, 0}},  {stepTowards, Ways::Eight, {11, -5}, {8, -8}},
      {stepTowards, Ways::Eight, {-14, 32}, {0, 8}},  {stepTowards, Ways::Eight, {0, -50}, {0, -8}},
      {stepTowards, Ways::Eight, {-50, 0}, {-8, 0}},  {stepTowards, Ways::Eight, {-40, 40}, {-8, 8}},
      {stepByPad, Ways::Eight, {35, 0}, {0, 0}},      {stepByPad, Ways::Eight, {36, 0}, {8, 0}},
      {stepByPad, Ways::Eight, {0, -50}, {0, -8}},    {stepByPad, Ways::Eight, {-50, -50}, {-8, -8}},
      {stepTowards, Ways::Four, {100, -100}, {0, 0}}, {stepTowards, Ways::Four, {100, -70}, {8, 0}},
      {stepByPad, Ways::Four, {-70, 100}, {0, 8}},
  };
  for (const Case& one : cases) EXPECT_EQ(one.mode(one.offset, one.ways), one.step) << one.offset;
}

using Input = YardTest;

TEST_F(Input, InTouchModeHeWalksToThePointerAndStandsWhenItLeavesThePlayArea) {
  press({450, 320});
  // Five steps bring him to 440. The 10 pixels left are too few for another, so the last three
  // frames change nothing.
  frames(8);
  EXPECT_EQ(place(), Point(440, 320));
  EXPECT_FALSE(find("dpad2"_art, 1));
  move({-20, 320});
  frames(3);
  release();
  press({100, 640});
  frames(3);
  EXPECT_EQ(place(), Point(440, 320));
}

TEST_F(Input, InPadModeThePressIsThePadsCentre) {
  world().dpadcontrol = true;
  press({100, 500});
  frames(2);
  // The yard itself shows one dpad2 as a foreground, so index 1 asks for the pad's own.
  ASSERT_TRUE(find("dpad2"_art, 1));
  move({100, 440});
  frames(2);
  release();
  frames();
  EXPECT_EQ(place(), Point(400, 304));
  EXPECT_FALSE(find("dpad2"_art, 1));
}

TEST_F(Input, HoldingStillForASecondOpensTheMenuButNotInAMinigame) {
  int opened = 0;
  const Subscription menu = world().Gamemenu.subscribe([&] { ++opened; });
  for (const bool pad : {false, true}) {
    world().dpadcontrol = pad;
    opened = 0;
    enter(SceneId::Duel, {400, 320});
    press(place());
    frames(60);
    release();

    enter(SceneId::Castle, {400, 320});
    push({1, 0}, 2);
    press(place());
    frames(23);
    // The count is reset only before the duel, so this zero covers its 60 frames as well as the
    // first 23 here. The 24th frame opens the menu.
    EXPECT_EQ(opened, 0);
    frames();
    release();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(world().returnPoint(), Point(416, 320));
  }
}

TEST_F(Input, ATapDropsTheCarriedItemWhereDroppingIsAllowed) {
  struct Case {
    SceneId scene;
    double y;
    bool firstdrop, dropped;
  };
  const Case cases[] = {{SceneId::Castle, 320, true, true},
                        {SceneId::Duel, 320, false, false},
                        {SceneId::HouseInt2, 320, true, false},
                        {SceneId::HouseInt2, 320, false, true},
                        {SceneId::HouseInt2, 528, false, false}};
  for (const Case& one : cases) {
    world().firstdrop = one.firstdrop;
    carry(ItemId::Musjuice, {16, -16});
    enter(one.scene, {304, one.y});
    tapOn(*world().carriedClip());
    EXPECT_EQ(world().inventory == ItemId::None, one.dropped) << one.scene << " at y " << one.y;
    if (!one.dropped) continue;
    // The match is for exactly one entry, so the castle's drop must be gone from the list when the
    // house's is checked.
    EXPECT_THAT(world().inventoryremember,
                ElementsAre(DroppedItem{one.scene, ItemId::Musjuice, 320, one.y - 16, "musjuice!"}));
    EXPECT_EQ(place(), Point(304, one.y));
  }
}

}  // namespace
}  // namespace zv
