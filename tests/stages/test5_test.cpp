/*
 * Checks a ghost that puts the hero to flight and a bat that catches his shots. The fixture enters
 * the battle in its constructor, and scared() tells the flight by the figure that stands in for
 * the usual one. Because ghost and bat go by where he is, the tests place him with walk() and then
 * count frames.
 */
#include <set>

#include "support/battle_test.h"

namespace zv {
namespace {

class FeardBattle : public BattleTest {
 protected:
  FeardBattle() { readyBattle(SongId::Feard); }

  bool scared() const { return find("scaredguy"_art) != nullptr; }
};

TEST_F(FeardBattle, TheGhostSendsHimRunningForTwoSecondsWhateverHeIsTold) {
  walk({1, 0}, 30);
  ASSERT_TRUE(until([&] { return scared(); }, 30));
  EXPECT_THAT(sounds(), Contains("test5scared"));
  EXPECT_FALSE(find("guy"_art));

  const Point caught = hero();
  walk({1, 1}, 5);
  EXPECT_EQ(hero(), caught - Point(5 * 8, 0));
  EXPECT_EQ(find("scaredguy"_art)->position(), hero());
  // With the frame that caught him, 5 + 41 and 1 more make 48 frames, two seconds at 24 a second.
  walk({1, 1}, 41);
  EXPECT_TRUE(scared());
  frames();
  EXPECT_FALSE(scared());
  EXPECT_TRUE(find("guy"_art));
  EXPECT_EQ(hero(), Point(16, caught.y));
}

TEST_F(FeardBattle, EachPassOfTheGhostKeepsToTheHeightHeHadWhenItSetOut) {
  const Clip& ghost = *find("ghost"_art);
  walk({0, 1}, 20);
  frames(52);
  EXPECT_EQ(ghost.x, -176);
  EXPECT_NEAR(ghost.y, 400, 18);
  frames();
  EXPECT_EQ(ghost.x, 944);

  walk({0, -1}, 8);
  for (int frame = 0; frame < 64; ++frame, frames()) {
    // The ghost set out again while he was at 560, so it stays there although he is now 64 higher
    // and out of its reach.
    EXPECT_NEAR(ghost.y, 560, 18);
    EXPECT_FALSE(scared());
  }
}

TEST_F(FeardBattle, TheBatSettlesOnAHeroWhoStandsStillAndSwallowsHisShots) {
  ASSERT_TRUE(until([&] { return find("batt"_art)->position() == hero(); }));
  const int score = stage().trackBar().tracks()[0].score;
  std::set<double> gemHeights;
  for (; !over(); frames()) gemHeights.insert(stage().gem().y);
  EXPECT_EQ(find("batt"_art)->position(), hero());
  EXPECT_EQ(stage().trackBar().tracks()[0].score, score);
  EXPECT_EQ(find("brainpoof"_art)->x, hero().x);
  EXPECT_EQ(balloon(), 397);
  EXPECT_EQ(*gemHeights.begin(), 222);
  EXPECT_EQ(*gemHeights.rbegin(), 538);
}

TEST_F(FeardBattle, ARematchIsWonInOtherWords) {
  for (const auto& [song, words] : {std::pair{SongId::Feard, 398}, {rematchOf(SongId::Feard), 501}}) {
    enterBattle(song, bestThree(SongId::Feard));
    Battler(*this).play();
    EXPECT_EQ(listen(), words);
  }
}

}  // namespace
}  // namespace zv
