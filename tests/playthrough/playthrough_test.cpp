#include "playthrough/journey.h"

namespace zv {
namespace {

void playToTheEnd(Journey::Manner manner) {
  Journey journey(manner);
  STEP(takeTheFirstRoad(journey));
  STEP(helpTheHomeKingdom(journey));
  STEP(crossHappid(journey));
  STEP(crossGlyphmoor(journey));
  STEP(crossEaternia(journey));
  STEP(crossPartopia(journey));
  STEP(crossFeard(journey));
  STEP(crossRelaxia(journey));
  STEP(crossNumerica(journey));
  STEP(crossTechville(journey));
  STEP(playTheEnding(journey));
}

TEST(Playthrough, ByTouch) { playToTheEnd({}); }
TEST(Playthrough, ByPad) { playToTheEnd({.pad = true}); }
TEST(Playthrough, KilledInEveryScene) { playToTheEnd({.unlucky = true}); }

// The ending alone, from an arranged start, so that a fault in it shows without the whole route.
TEST(Playthrough, FromEightChalicesThroughTheEndingToANewGame) {
  using enum InstrumentId;
  Journey journey({});
  zelvane& world = journey.world();
  world.musictest = world.kingsquest = true;
  for (int land = 0; land <= static_cast<int>(Land::Techville); ++land)
    world.addChalice(static_cast<Land>(land));
  journey.carry(ItemId::Census, {16, -16});
  journey.enter(SceneId::CastleInside, {480, 560});

  STEP(journey.go({SceneId::KingsRoom}));
  STEP(journey.winSong("king"_art, {Guitar, Piano, Sax}));
  EXPECT_TRUE(world.wonking && world.gavecensus);
  ASSERT_EQ(world.scene, SceneId::EndScreen);

  ASSERT_TRUE(journey.until([&] { return journey.find("mmnewgame"_art) != nullptr; }, 4000));
  journey.tapOn(*journey.find("mmnewgame"_art));
  EXPECT_EQ(world.scene, SceneId::HouseInt);
  EXPECT_FALSE(world.wonking || world.musictest);
  EXPECT_THAT(world.Chalicename, IsEmpty());
  EXPECT_THAT(world.quests, ElementsAre(QuestId::MusicTest));
}

}  // namespace
}  // namespace zv
