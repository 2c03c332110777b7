/*
 * Checks the crystal that sweeps across the floor and the bubble that carries the hero off. Lanes
 * differ between battles, so readyWithLane() enters again until the first one suits the test: near
 * him if he is to be struck, far below him if the bubble is to have him alone. framesUntil() then
 * measures delays as a difference of the display's frame counter.
 */
#include "support/battle_test.h"

namespace zv {
namespace {

class RelaxiaBattle : public BattleTest {
 protected:
  RelaxiaBattle() { readyBattle(SongId::Relaxia); }

  const Clip& crystal() const { return *find("crystal"_art); }
  const Clip* bubble() const { return find("relaxbub"_art); }
  bool held() const { return find("relaxbubstrain"_art) != nullptr; }

  int framesUntil(const Condition& condition) {
    const int start = platform().display.frameCount();
    EXPECT_TRUE(until(condition, 400));
    return platform().display.frameCount() - start;
  }

  // Enters the battle afresh until the crystal's first lane lies between the two heights.
  void readyWithLane(double top, double bottom) {
    while (crystal().y < top || crystal().y > bottom) readyBattle(SongId::Relaxia);
  }
};

TEST_F(RelaxiaBattle, TheCrystalSweepsOutAndBackAndThenTakesANewLaneUpsideDown) {
  const double lane = crystal().y;
  // It goes out at 4 a frame, 133 * 4 = 532, and comes back at 8: 66 * 8 = 528, which leaves it at
  // 4.
  frames(133);
  EXPECT_EQ(crystal().position(), Point(532, lane));
  EXPECT_EQ(find("crystallane"_art)->currentFrame(), 2);
  frames(66);
  EXPECT_EQ(crystal().position(), Point(4, lane));
  frames();
  EXPECT_EQ(crystal().x, -4);
  EXPECT_NE(crystal().y, lane);
  EXPECT_EQ(crystal().scaleY, -1);
  EXPECT_EQ(find("crystallane"_art)->y, crystal().y);
}

TEST_F(RelaxiaBattle, TheCrystalKnocksHimOnwardAndAwayFromItsMiddle) {
  readyWithLane(408, 424);
  frames();
  // The lane is below his 400, so he is pushed up by 8, and by another 8 along with the sweep.
  EXPECT_EQ(hero(), Point(40, 392));
  EXPECT_EQ(volumeOf("crystalhit"), 0.25);
}

TEST_F(RelaxiaBattle, HeCannotWalkThroughTheCrystal) {
  readyWithLane(500, 520);
  frames(2);
  // Twelve free steps of 8 would take him from 400 to 496, but with the lane at 520 at most he
  // must stay above 488.
  for (int step = 0; step < 12; ++step) {
    walk({0, 1}, 1);
    EXPECT_LT(hero().y, crystal().y - 32);
  }
  EXPECT_GT(volumeOf("crystalhit"), 0);
}

TEST_F(RelaxiaBattle, AKnockNeverPushesHimOffTheFloor) {
  readyWithLane(556, 560);
  // 27 steps of 8 bring him down to the bound at 616, below the crystal, whose downward push then
  // has no room.
  walk({1, 1}, 27);
  const Point waiting = hero();
  ASSERT_EQ(waiting.y, 616);
  frames(60);
  EXPECT_GT(hero().x, waiting.x);
  EXPECT_EQ(hero().y, 616);

  const double knockedTo = hero().x;
  walk({1, 0}, 1);
  EXPECT_GT(hero().x, knockedTo);
}

TEST_F(RelaxiaBattle, ABubbleSwellsThenCarriesHimOffUntilHeHasWriggledFree) {
  readyWithLane(500, 560);
  frames(96);
  EXPECT_TRUE(find("relaxbubswell"_art));
  EXPECT_FALSE(bubble());
  frames();
  ASSERT_TRUE(bubble());
  EXPECT_EQ(bubble()->x, 756);

  framesUntil([&] { return held(); });
  frames(200);
  const Point perch = hero();
  EXPECT_TRUE(Rect(16, 16, 56, 56).contains(perch));
  playToBeat(stage().beatsTaken() + 1);
  EXPECT_EQ(find("guitarshot2"_art)->position(), perch);

  // Only frames spent walking count towards his freedom, 25 + 15 + 1 = 41, and the ten idle ones
  // in between don't undo them.
  walk({1, 1}, 25);
  frames(10);
  walk({1, 0}, 15);
  EXPECT_TRUE(held());
  EXPECT_EQ(hero(), perch);
  walk({1, 0}, 1);
  EXPECT_FALSE(bubble());

  framesUntil([&] { return hero().y >= 304; });
  EXPECT_EQ(hero().x, perch.x);
  EXPECT_LE(hero().y, 320);
  EXPECT_EQ(framesUntil([&] { return bubble() != nullptr; }), 36);
}

TEST_F(RelaxiaBattle, ALateSidestepLetsTheBubbleFloatBy) {
  readyWithLane(500, 560);
  framesUntil([&] { return bubble() && bubble()->x < hero().x + 130; });
  walk({0, -1}, 13);
  framesUntil([&] { return !bubble(); });
  EXPECT_EQ(hero(), Point(32, 296));
  EXPECT_EQ(framesUntil([&] { return bubble() != nullptr; }), 37);
}

TEST_F(RelaxiaBattle, TheRulerHasOtherWordsForARematch) {
  for (const auto& [song, win, loss] :
       {std::tuple{SongId::Relaxia, 381, 380}, {rematchOf(SongId::Relaxia), 503, 502}}) {
    readyBattle(song, bestThree(SongId::Relaxia));
    Battler(*this).play();
    EXPECT_EQ(balloon(), win);
    closeBalloon();
    readyBattle(song);
    until([&] { return over(); });
    EXPECT_EQ(balloon(), loss);
    closeBalloon();
  }
}

}  // namespace
}  // namespace zv
