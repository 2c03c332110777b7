#include "playthrough/journey.h"

namespace zv {
namespace {

void playAsFarAsItIsBuilt(Journey::Manner manner) {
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
}

TEST(Playthrough, ByTouch) { playAsFarAsItIsBuilt({}); }
TEST(Playthrough, ByPad) { playAsFarAsItIsBuilt({.pad = true}); }
TEST(Playthrough, KilledInEveryScene) { playAsFarAsItIsBuilt({.unlucky = true}); }

// The one arranged start: the lands that give these are not all built yet.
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
