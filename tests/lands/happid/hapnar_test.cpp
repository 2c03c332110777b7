/*
 * Tests Happyland2, where Hapnar bars the way west until he is given Musjuice, and where a tree
 * drops a single fruit. Feeding him takes the juice at once but ends the quest only after his
 * walk, so several tests turn on what happens in those frames.
 */
#include "drive/walk_map.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

constexpr Point start{480, 560};

using HapnarsPath = GameTest;

TEST_F(HapnarsPath, HeBlocksTheWayWestUntilHeHasHadHisMusjuice) {
  enter(SceneId::Happyland2, start);
  EXPECT_EQ(walkOut(SceneId::Happyland3), Stopped::NoWay);
  EXPECT_EQ(talkTo("hapnar"_art), 8);
  EXPECT_THAT(world().quests, Contains(QuestId::FeedHapnar));

  carry(ItemId::Musjuice, {16, -16});
  enter(SceneId::Happyland2, start);
  EXPECT_EQ(talkTo("hapnar"_art), 28);
  EXPECT_FALSE(world().carrying());
  // The quest is still open after 78 frames and done on the 79th.
  frames(78);
  EXPECT_THAT(world().quests, Contains(QuestId::FeedHapnar));
  frames();
  EXPECT_THAT(world().completedquests, Contains(QuestId::FeedHapnar));
  EXPECT_EQ(talkTo("hapnar"_art), 29);
  EXPECT_EQ(walkOut(SceneId::Happyland3), Stopped::Scene);
}

TEST_F(HapnarsPath, HeShovesThePlayerClearFromWhereverHeIsFed) {
  for (const Point from : {Point{600, 160}, {600, 256}, {560, 336}, {480, 440}, {304, 456}, {216, 456}}) {
    // Fed in the round before, he would not take the juice again unless this were cleared.
    world().fedhapnar = false;
    carry(ItemId::Musjuice, {16, -16});
    enter(SceneId::Happyland2, from);
    ASSERT_EQ(talkTo("hapnar"_art), 28) << from;
    // One frame more than the 79 that his walk takes, so the player's place is judged after the
    // shove.
    frames(80);
    EXPECT_TRUE(WalkMap(walkScene()).figureClear(place())) << from;
  }
}

TEST_F(HapnarsPath, AGameSavedDuringHisWalkStillEndsTheQuest) {
  world().addQuest(QuestId::FeedHapnar);
  carry(ItemId::Musjuice, {16, -16});
  enter(SceneId::Happyland2, start);
  talkTo("hapnar"_art);
  // Saved straight after the talk, while the quest is still open; the load must then find him at
  // the end of his walk, at x 160.
  useMenu(*this, "_save"_art);
  useMenu(*this, "_load"_art);
  EXPECT_EQ(find("hapnar"_art)->x, 160);
  EXPECT_THAT(world().quests, Not(Contains(QuestId::FeedHapnar)));
  EXPECT_EQ(walkOut(SceneId::Happyland3), Stopped::Scene);
}

TEST_F(HapnarsPath, TheTreeDropsOneFruitAndTheMenuWaitsForIt) {
  enter(SceneId::Happyland2, {720, 296});
  walkOnto("happy2SPC"_art);
  // A finger resting on the figure opens the menu on the 24th frame in the test below. Here it
  // rests for 30 and the menu stays up, because the fruit is falling.
  press(place());
  frames(20);
  EXPECT_THAT(walkScene().items.here(), IsEmpty());
  frames(10);
  EXPECT_FALSE(world().menudown);
  release();

  EXPECT_TRUE(find("Arrow"_art));
  walkOnto("happyfruit"_art);
  EXPECT_EQ(world().inventory, ItemId::HappyFruit);
  EXPECT_FALSE(find("Arrow"_art));

  // Empties his hands first, so that the missing second fruit comes from the tree's having dropped
  // one already, not from what he carries.
  world().handOver();
  enter(SceneId::Happyland2, start);
  walkOnto("happy2SPC"_art);
  frames(30);
  EXPECT_FALSE(find("happyfruit"_art));
}

// A thumb on the pad can steer him and rest on him at once.
TEST_F(HapnarsPath, TheStepThatOpensTheMenuShakesNoFruitIntoMidAir) {
  world().setPadControl(true);
  enter(SceneId::Happyland2, {752, 344});  // a step short of the trunk
  press(place());
  frames(23);
  // After 23 frames of rest, the push up falls on the very frame that opens the menu. The menu
  // wins, and the tree is not shaken.
  move(place() + Point{0, -38});
  frames();
  EXPECT_TRUE(world().menudown);
  EXPECT_FALSE(world().hasfruit);
}

}  // namespace
}  // namespace zv
