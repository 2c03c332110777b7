/*
 * Plays the river crossing from both ends: boarding the boat, the ride, the sea map and the
 * landing at the village, then the gatekeeper there. A test sets world fields or puts an item in
 * the player's hand before it enters a scene, because the scene is expected to reflect that state
 * on entry. Numbers compared with talkTo or listen identify the balloon that opened, and 0 means
 * that none did.
 */
#include "lands/happid/voyage_player.h"

namespace zv {
namespace {

using Voyage = GameTest;

TEST_F(Voyage, InADryRiverTheBoatIsOnlyInTheWay) {
  enter(SceneId::Happyland4, {880, 488});
  EXPECT_EQ(talkTo("happidshadow"_art), 16);
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_EQ(talkTo("boat"_art), 0);
  EXPECT_TRUE(find("guy"_art));
}

TEST_F(Voyage, TheBoatCanBeBoardedWithAnItemOnAnySide) {
  world().grinders = true;
  // The offsets hold the item right of, left of, above and below the figure, so the item may reach
  // the boat before he does. Boarding must work in each case.
  for (const Point offset : {Point{16, -16}, {-40, -16}, {-12, -48}, {-12, 24}}) {
    carry(ItemId::HappyFruit, offset);
    enter(SceneId::Happyland4, {880, 488});
    EXPECT_EQ(talkTo("boat"_art), 15) << offset;
  }
}

TEST_F(Voyage, DuringTheRideNoTouchSteersDropsOrOpensTheMenu) {
  world().grinders = true;
  carry(ItemId::HappyFruit, {16, -16});
  enter(SceneId::Happyland4, {880, 488});
  EXPECT_EQ(talkTo("happidshadow"_art), 14);
  talkTo("boat"_art);
  // Taken right after boarding, so the later comparison shows that neither the held touch nor its
  // move shifted him.
  const Point boarded = place();

  tapOn(*world().carriedClip());
  press(boarded);
  frames(40);
  move({950, 488});
  // One frame short of the end: he is still in place here, and the single frame that follows
  // changes the scene. Together the two checks pin the length of the ride.
  frames(65);
  EXPECT_EQ(place(), boarded);
  frames();
  EXPECT_EQ(world().scene, SceneId::Happyland5);
  EXPECT_EQ(world().inventory, ItemId::HappyFruit);
}

TEST_F(Voyage, TheBoatMapHasNoDeadEndAndIsCrossedInBothControlModes) {
  for (const bool pad : {false, true}) {
    world().dpadcontrol = pad;
    enter(SceneId::Happyland5, {0, 0});
    EXPECT_EQ(SeaChart(dynamic_cast<happyland5&>(scene())).deadEnds, 0);
    sailToTheVillage(*this);
    EXPECT_EQ(world().scene, SceneId::Happyland6ByBoat);
    // There is no relaunch between the two passes, so the second crossing must not list either
    // quest a second time.
    EXPECT_THAT(world().completedquests, ElementsAre(QuestId::ReachVillage, QuestId::StartGrinder));
    EXPECT_THAT(world().quests, IsEmpty());
  }
}

TEST_F(Voyage, HeadingStraightForTheHouseGetsNowhereAndTheCrossGivesUp) {
  enter(SceneId::Happyland5, {0, 0});
  EXPECT_EQ(listen(), 443);
  press({500, 600});
  // Even after 200 frames of steering at the house the boat must still be above y = 150, so a
  // detour is needed.
  frames(200);
  EXPECT_LT(find("boaticon"_art)->y, 150);
  release();
  tapOn(*find("nope"_art));
  EXPECT_EQ(world().scene, SceneId::Happyland4);
  EXPECT_EQ(place(), Point(440, 360));
}

TEST_F(Voyage, ThePlayerStepsAshoreWhenTheBoatHasDocked) {
  carry(ItemId::HappyFruit, {-40, -16});
  enter(SceneId::Happyland6ByBoat, {0, 0});
  frames(55);
  EXPECT_FALSE(find("guy"_art) || find("happyfruit"_art));
  frames();
  EXPECT_EQ(place(), Point(160, 288));
  EXPECT_EQ(find("happyfruit"_art)->position(), Point(176, 264));

  tapOn(*find("happyfruit"_art));
  enter(SceneId::Happyland6, {368, 296});
  EXPECT_TRUE(find("happyfruit"_art)) << "both ids are one place";
}

TEST_F(Voyage, WhatLiesOnTheQuayIsPutAsideForTheLandingOnly) {
  // The heart lies exactly where the player will step ashore, {160, 288}, which forces the landing
  // to make room.
  world().inventoryremember = {{SceneId::Happyland6, ItemId::Heart, 160, 288, "heart of peace!"}};
  enter(SceneId::Happyland6ByBoat, {0, 0});
  frames(55);
  EXPECT_EQ(find("heart"_art)->position(), Point(160, 288)) << "nobody has landed yet";
  frames();
  // Moved by {16, -16} from its place. The remembered entry must keep 160 and 288, because the
  // later entry by land reads the heart's position from it.
  EXPECT_EQ(find("heart"_art)->position(), Point(176, 272));
  ASSERT_EQ(world().inventoryremember.size(), 1U);
  EXPECT_EQ(world().inventoryremember.front().objx, 160);
  EXPECT_EQ(world().inventoryremember.front().objy, 288);

  enter(SceneId::Happyland6, {816, 296});
  EXPECT_EQ(find("heart"_art)->position(), Point(160, 288));
}

TEST_F(Voyage, TheGatekeeperOpensTheWayToTheCastleForGood) {
  enter(SceneId::Happyland6, {368, 296});
  EXPECT_EQ(walkOut(SceneId::Castle), Stopped::NoWay);
  EXPECT_EQ(talkTo("happidshadow"_art, 0), 17);
  // A second talk straight away gets no answer; the next line comes after the 32 frames in which
  // the gate goes.
  EXPECT_EQ(talkTo("happidshadow"_art, 0), 0);
  frames(32);
  EXPECT_FALSE(find("hapgate"_art));
  EXPECT_EQ(talkTo("happidshadow"_art, 1), 18);
  EXPECT_EQ(talkTo("happidshadow"_art, 2), 19);
  EXPECT_EQ(walkOut(SceneId::Castle), Stopped::Scene);

  world().wonhapsong = world().foundharry = world().fromstairs = true;
  enter(SceneId::Happyland6, {880, 496});
  // Naming the type of the first pair is enough for the list; the bare braces after it take the
  // same type.
  for (const auto& [villager, says] : {std::pair{0, 44}, {1, 385}, {2, 20}}) {
    EXPECT_EQ(talkTo("happidshadow"_art, villager), says);
  }
  walkOut(SceneId::HapHouse3);
  EXPECT_EQ(place(), Point(400, 552));
}

}  // namespace
}  // namespace zv
