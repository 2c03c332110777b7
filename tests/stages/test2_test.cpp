/*
 * Checks a battle in which letters trip the hero and a bubble alters how the gem moves. Tests of
 * the bubble go through burst(), which stops on the frame where the wanted kind has burst, and
 * then read the following frames with gemSteps(). Both advance the battle, so what is measured
 * depends on the order of the calls.
 */
#include <set>

#include "support/battle_test.h"

namespace zv {
namespace {

class GlyphmoorBattle : public BattleTest {
 protected:
  enum Bubble { SpeedUp = 1, Teleport, Stop };

  // The bubble homes in on a hero who stands still. Plays until one of that kind has just burst.
  void burst(Bubble kind) {
    for (int battle = 0; battle < 40; ++battle) {
      readyBattle(SongId::Glyphmoor);
      // The pointer is kept because the clip is read once more after it has turned invisible.
      const Clip* bubble = find("zzzs"_art);
      ASSERT_TRUE(until([&] { return !bubble->visible; }));
      if (bubble->currentFrame() == kind) return;
    }
    FAIL() << "no such bubble came";
  }

  // How far the gem goes in each of the next frames.
  std::vector<double> gemSteps(int count) {
    std::vector<double> steps;
    while (count-- > 0) {
      const double before = stage().gem().y;
      frames();
      steps.push_back(stage().gem().y - before);
    }
    return steps;
  }
};

TEST_F(GlyphmoorBattle, ALetterSpinsHimOnTheSpotForSixteenFrames) {
  readyBattle(SongId::Glyphmoor);
  ASSERT_TRUE(until([&] { return stage().hero().rotation != 0; }));
  EXPECT_THAT(sounds(), Contains("trip"));
  const Point fell = hero();
  walk({1, 0}, 15);
  EXPECT_EQ(hero(), fell);
  EXPECT_EQ(stage().hero().rotation, 0);
  walk({1, 0}, 2);
  EXPECT_GT(hero().x, fell.x);
}

TEST_F(GlyphmoorBattle, ABeatThatFindsHimTrippedHasNoSolo) {
  readyBattle(SongId::Glyphmoor);
  walk({1, -1}, 12);  // into the lane of the letter A, which gets there just before the first beat
  playToBeat(1);
  ASSERT_NE(stage().hero().rotation, 0) << hero();
  EXPECT_EQ(volumeOf("guitarblast2"), 0);
  playToBeat(2);
  EXPECT_EQ(volumeOf("guitarblast2"), 1);
}

TEST_F(GlyphmoorBattle, TheLettersComeInOrderAndBeginAgainAfterZ) {
  readyBattle(SongId::Glyphmoor);
  frames();
  EXPECT_TRUE(find("aa"_art));
  // A letter comes every 36 frames, so Z follows A after 25 * 36 = 900.
  frames(25 * 36);
  EXPECT_TRUE(find("zz"_art));
  EXPECT_FALSE(find("aa"_art));
  frames(36);
  EXPECT_TRUE(find("aa"_art));
}

TEST_F(GlyphmoorBattle, ABubbleHurriesOrStopsTheBrainForThreeSeconds) {
  for (const auto& [kind, speed] : {std::pair{SpeedUp, 6.0}, {Stop, 0.0}}) {
    burst(kind);
    EXPECT_THAT(sounds(), Contains("brainhit"));
    // The sign is left open since the gem may turn round within the 72 frames. The 73rd is back at
    // its usual 2.
    EXPECT_THAT(gemSteps(72), testing::Each(testing::AnyOf(speed, -speed)));
    EXPECT_THAT(gemSteps(1), ElementsAre(2));
  }
}

TEST_F(GlyphmoorBattle, ABubbleTeleportsTheBrainTwiceMoreASecondApart) {
  burst(Teleport);
  EXPECT_THAT(sounds(), Contains("xtreyeszap"));
  std::set<int> jumps;
  // Any step other than 2 either way counts as a jump. The first jump came with the burst itself,
  // and 76 frames reach past 72, where a third one would show.
  for (int frame = 1; const double step : gemSteps(76)) {
    if (std::abs(std::abs(step) - 2) > 1e-6) jumps.insert(frame);
    ++frame;
  }
  EXPECT_THAT(jumps, ElementsAre(24, 48));
}

TEST_F(GlyphmoorBattle, ARematchEndsInOtherWords) {
  for (const auto& [song, win, loss] :
       {std::tuple{SongId::Glyphmoor, 368, 367}, {rematchOf(SongId::Glyphmoor), 504, 505}}) {
    enterBattle(song, bestThree(SongId::Glyphmoor));
    Battler(*this).play();
    EXPECT_EQ(listen(), win);
    readyBattle(song);
    playToBeat(24);
    EXPECT_EQ(listen(), loss);
  }
}

}  // namespace
}  // namespace zv
