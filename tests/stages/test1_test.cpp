/*
 * Plays the battle whose shield creeps after the hero and whose rain slows him. The fixture's
 * constructor enters the battle, so each test begins with him at his starting place and drives him
 * with walk() or lets frames pass. One test stands still to the end and loses, another lets a
 * Battler win.
 */
#include <set>

#include "support/battle_test.h"

namespace zv {
namespace {

class HappidBattle : public BattleTest {
 protected:
  HappidBattle() { readyBattle(SongId::Happid); }
};

TEST_F(HappidBattle, TheShieldBlocksEveryShotOfAHeroWhoStandsStill) {
  std::set<double> gemHeights;
  // The condition runs on every frame, so it also serves to sample the gem's height.
  until([&] {
    gemHeights.insert(stage().gem().y);
    return over();
  });
  EXPECT_EQ(stage().trackBar().tracks()[0].score, 0);
  EXPECT_EQ(find("brainpoof"_art)->position(), Point(544, 400));
  EXPECT_EQ(balloon(), 25);

  EXPECT_GE(*gemHeights.begin(), 257);
  EXPECT_LE(*gemHeights.rbegin(), 527);
  EXPECT_GT(gemHeights.size(), 100u);
}

TEST_F(HappidBattle, TheShieldCreepsAfterHimAlongTheWall) {
  walk({0, 1}, 25);
  ASSERT_EQ(hero().y, 600);
  const Clip& shield = *find("hapblock"_art);
  frames(24);
  EXPECT_EQ(shield.position(), Point(544, 448));
  frames();
  EXPECT_EQ(shield.position(), Point(552, 449));
  // The shield sinks 1 a frame: after 200 frames it would be at 649, but it stops at his 600.
  frames(200);
  EXPECT_EQ(shield.position(), Point(568, 600));
}

TEST_F(HappidBattle, TheRainHalvesHisSpeedUntilHeOutrunsIt) {
  ASSERT_TRUE(until([&] { return find("scaredguy"_art) != nullptr; }, 100));
  frames(60);
  walk({1, 0}, 10);
  EXPECT_EQ(hero().x, 32 + 10 * 4);
  EXPECT_EQ(find("scaredguy"_art)->position(), hero());

  walk({1, 0}, 45);
  EXPECT_FALSE(find("scaredguy"_art));
  const double dry = hero().x;
  walk({1, 0}, 1);
  EXPECT_EQ(hero().x, dry + 8);
}

TEST_F(HappidBattle, AWinCheersTheKingUp) {
  EXPECT_TRUE(Battler(*this).play());
  EXPECT_EQ(balloon(), 382);
}

}  // namespace
}  // namespace zv
