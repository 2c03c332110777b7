#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "playthrough/journey.h"
#include "shell/ways_beyond_exits.h"

namespace zv {
namespace {

void playToTheEnd(Journey& journey) {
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

void playToTheEnd(Journey::Manner manner) {
  Journey journey(manner);
  playToTheEnd(journey);
}

// What a scene leads to, entered as the story first enters it.
std::vector<SceneId> leadsTo(SceneId from) {
  Player probe;
  probe.enter(from, allScenes().find(from)->arrivals.front());
  return probe.scene().leadsTo();
}

// A scene decodes ahead what the scenes that it leads to and the one before it show first. So every switch of
// the story goes where the scene it leaves foresaw, and every way that a scene's own list gives beyond its
// exits is one that the story takes from that scene.
TEST(Playthrough, ByTouchGoesOnlyAndEverywhereThatItsScenesForesee) {
  using enum SceneId;
  Journey journey({});
  playToTheEnd(journey);
  const std::vector<std::pair<SceneId, SceneId>> taken = journey.waysTaken();

  std::map<SceneId, std::vector<SceneId>> foreseen;
  SceneId before = Title;
  for (const auto& [from, to] : taken) {
    const SceneId cameFrom = std::exchange(before, from);
    // The title, a load or a new try of the same scene, and a rematch, whose stage the player picks.
    if (from == Title || from == to || to == cameFrom || from == RematchHall) continue;
    if (!foreseen.contains(from)) foreseen[from] = leadsTo(from);
    EXPECT_TRUE(std::ranges::count(foreseen[from], to) > 0) << from << " to " << to << " is not foreseen";
  }

  // Ways that the playthrough leaves aside, each taken by its land's tests: the stairs between home and the
  // Feard king's room, both ways.
  const std::pair<SceneId, SceneId> takenByTheLands[] = {{Home, Feard9}, {Feard1, HapHouse3}};
  for (const SceneId from : builtScenes()) {
    for (const SceneId to : waysBeyondExits(from)) {
      const std::pair way{from, to};
      EXPECT_TRUE(std::ranges::count(taken, way) > 0 || std::ranges::count(takenByTheLands, way) > 0)
          << from << " to " << to << " is never taken";
    }
  }
}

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
