/*
 * Checks the flying dacos, the bodyguard and what a battle leaves in the purse. A daco that hits
 * the hero knocks him back, slows him and adds to world().dacos, and awaitDaco() knows such a hit
 * by the slowed figure that replaces his own clip. The count lives in the world during play and is
 * saved after a story battle, even a lost one, but not after a rematch.
 */
#include "support/battle_test.h"

#include <limits>

namespace zv {
namespace {

class PartopiaBattle : public BattleTest {
 protected:
  void awaitDaco() {
    ASSERT_TRUE(until([&] { return find("slowguy"_art) != nullptr; }));
  }
  std::optional<int> saved(std::string_view key) {
    // Relaunching first makes sure that the value was really stored and isn't just left in memory.
    relaunch();
    return world().SAVEGAME.get<int>(key);
  }
};

TEST_F(PartopiaBattle, AFanShowsWhereTheDacoWillComeFromASecondAhead) {
  readyBattle(SongId::Partopia);
  frames(12);
  ASSERT_TRUE(find("dacofan"_art));
  const Point hand = find("dacofan"_art)->position();
  frames(23);
  EXPECT_FALSE(find("gdaco"_art));
  frames();
  ASSERT_TRUE(find("gdaco"_art));
  const Point flown = find("gdaco"_art)->position() - hand;
  EXPECT_NEAR(std::hypot(flown.x, flown.y), 24, 1e-6);
  EXPECT_THAT(sounds(), Contains("test3launch"));
}

TEST_F(PartopiaBattle, ADacoKnocksHimBackHalvesHisSpeedAndIsHisToKeep) {
  world().dacos = -3;
  readyBattle(SongId::Partopia);
  walk({0, 1}, 20);
  walk({1, 0}, 8);
  const Point stood = hero();
  awaitDaco();
  EXPECT_EQ(hero(), stood - Point(16, 0));
  EXPECT_EQ(world().dacos, -2);
  EXPECT_THAT(texts(), Contains("dacos = -2"));

  walk({1, 0}, 34);
  // Thrown back 16, he then covers 34 frames at 4 instead of 8, which is 136 or 17 * 8.
  EXPECT_EQ(hero().x, stood.x - 16 + 17 * 8);
  EXPECT_FALSE(stage().hero().visible);
  frames();
  EXPECT_TRUE(stage().hero().visible);
}

// A purse filled to the brim at the VIP coin toss stays full.
TEST_F(PartopiaBattle, ADacoCaughtWithAFullPurseKeepsItFull) {
  constexpr int brim = std::numeric_limits<int>::max();
  world().dacos = brim;
  readyBattle(SongId::Partopia);
  walk({0, 1}, 20);
  walk({1, 0}, 8);
  awaitDaco();
  // One more daco would overflow the int, so the count has to stop at its maximum.
  EXPECT_EQ(world().dacos, brim);
  EXPECT_THAT(texts(), Contains("dacos = " + std::to_string(brim)));
}

TEST_F(PartopiaBattle, ABodyguardShovesHimToTheEdgeAndWaitsUntilHeStepsAside) {
  readyBattle(SongId::Partopia);
  walk({1, -1}, 12);
  walk({1, 0}, 20);
  const Clip* guard = find("bodyguard"_art);
  frames(80);
  EXPECT_LT(hero().x, 24);
  EXPECT_GE(hero().x, 16);
  const double waiting = guard->x;
  frames(10);
  EXPECT_EQ(guard->x, waiting);

  walk({0, 1}, 24);
  EXPECT_GT(hero().y, guard->y + 48);
  EXPECT_NE(guard->x, waiting);
}

TEST_F(PartopiaBattle, EvenALostStoryBattleSavesHisDacosButARematchPaysNothing) {
  // The rematch comes first, while the save has no dacos key yet; the story battle writes one.
  readyBattle(rematchOf(SongId::Partopia));
  awaitDaco();
  playToBeat(24);
  closeBalloon();
  EXPECT_EQ(world().dacos, 0);
  EXPECT_FALSE(world().SAVEGAME.has("dacos"));

  readyBattle(SongId::Partopia);
  playToBeat(24);
  EXPECT_EQ(listen(), 373);
  const int earned = world().dacos;
  EXPECT_GT(earned, 0);
  EXPECT_EQ(world().SAVEGAME.get<int>("maxdacos"), earned);
  EXPECT_EQ(saved("dacos"), earned);
}

}  // namespace
}  // namespace zv
