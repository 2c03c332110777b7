/*
 * Checks the times zero that hides the hero, the babies that lower his score and the wandering
 * gem. All tests but the one on rematches start through readyWithSaxAt(), which sets the score of
 * the first track, the one score() reads. bumpABaby() then leads him into a baby and returns on
 * the frame of the splat, where meter, volume and sound can be compared.
 */
#include "support/battle_test.h"

namespace zv {
namespace {

class NumericaBattle : public BattleTest {
 protected:
  // From the left of the floor a saxophone never reaches the gem, so only the babies change its score.
  void readyWithSaxAt(int score) {
    using enum InstrumentId;
    readyBattle(SongId::Numerica, {{Sax, Piano, Guitar}, {score, 0, 0}});
  }

  void bumpABaby() {
    // The splat of an earlier bump has to vanish first, or the loop below would end before it
    // began.
    ASSERT_TRUE(until([&] { return !find("numsplat"_art); }, 5));
    for (Thumb thumb(*this); !find("numsplat"_art) && !over(); frames()) {
      // Babies that are not to his left get the lowest value, so the maximum is the nearest one on
      // his left.
      const Clip* baby = std::ranges::max(findAll("numbab"_art), {}, [&](const Clip* clip) {
        return clip->x < hero().x ? clip->x : -playArea.right;
      });
      const double way = baby->y - hero().y;
      // Short of 160 he walks right. Within 8 of the baby's height, one step, he stays level and
      // so doesn't swing to and fro.
      thumb.steer(hero(), {hero().x < 160 ? 1 : 0, std::abs(way) < 8 ? 0 : std::copysign(1, way)});
    }
    ASSERT_FALSE(over());
  }

  int score() const { return stage().trackBar().tracks()[0].score; }
  bool hidden() const { return !stage().hero().visible; }
};

TEST_F(NumericaBattle, TheTimesZeroHidesHimForFourSecondsButHeStillWalksUpToTheWall) {
  readyWithSaxAt(0);
  ASSERT_TRUE(until([&] { return hidden(); }, 107));
  EXPECT_THAT(sounds(), Contains("test6zap"));
  // These 95 frames and the one that hid him make 96, four seconds. Unhindered he would get to 32
  // + 95 * 8 = 792, but the wall holds him near 496.
  walk({1, 0}, 95);
  EXPECT_TRUE(hidden());
  EXPECT_NEAR(hero().x, 496, 8);
  frames();
  EXPECT_FALSE(hidden());
  EXPECT_THAT(sounds(), Contains("hitwall"));
}

TEST_F(NumericaBattle, TheTimesZeroSetsOutFromTheGemAgainAndAgain) {
  readyWithSaxAt(0);
  for (int flight = 0; flight < 5; ++flight) {
    frames(107);
    EXPECT_EQ(find("numattack"_art)->x, stage().gem().x);
    EXPECT_NEAR(find("numattack"_art)->y, stage().gem().y, 2);
  }
}

TEST_F(NumericaBattle, EachBabyTakesAFifthOfTheScoreAndVolumeDownToNothing) {
  readyWithSaxAt(2);
  // The second 0 shows that a bump on an empty meter takes nothing more.
  for (const int left : {1, 0, 0}) {
    bumpABaby();
    EXPECT_EQ(score(), left);
    EXPECT_EQ(find("instmeter"_art)->currentFrame(), left + 1);
    EXPECT_DOUBLE_EQ(volumeOf("sax6"), left / 5.0);
    EXPECT_THAT(sounds(), Contains("fleakcrush"));
  }
}

TEST_F(NumericaBattle, ABabyLeavesAFullTrackAlone) {
  readyWithSaxAt(Track::fullScore);
  bumpABaby();
  EXPECT_EQ(score(), Track::fullScore);
}

TEST_F(NumericaBattle, TheBrainsWhimsNeverTakeTheGemOutOfReach) {
  readyWithSaxAt(0);
  for (; !over(); frames()) ASSERT_NEAR(stage().gem().y, 380, 159);
  EXPECT_EQ(balloon(), 378);
}

TEST_F(NumericaBattle, ARematchIsWonInOtherWords) {
  for (const auto& [song, words] : {std::pair{SongId::Numerica, 379}, {rematchOf(SongId::Numerica), 506}}) {
    enterBattle(song, bestThree(SongId::Numerica));
    Battler(*this).play();
    EXPECT_EQ(listen(), words);
  }
}

}  // namespace
}  // namespace zv
