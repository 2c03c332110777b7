/*
 * Checks the claw that drags the hero back to the left edge and the shots that teleport him. The
 * fixture enters the battle, and claw(), dragging() and clawIsHunting() look up the state afresh
 * at each call, so they also hold good in the tests that enter battle after battle. Those tests
 * repeat because the meeting of claw, shot or song end that they look for doesn't come in every
 * battle.
 */
#include "support/battle_test.h"

namespace zv {
namespace {

class TechvilleBattle : public BattleTest {
 protected:
  TechvilleBattle() { readyBattle(SongId::Techville); }

  const Clip& claw() const { return *find("techclaw"_art); }
  bool dragging() const { return volumeOf("clawsound") >= 0; }
  bool clawIsHunting() const { return find("techclawmark"_art) != nullptr; }
};

TEST_F(TechvilleBattle, TheClawDragsHimToTheEdgeAndHeIsStuckUntilItHasWithdrawn) {
  walk({1, 0}, 10);
  frames(37);
  EXPECT_FALSE(dragging());
  frames();
  EXPECT_TRUE(dragging());
  EXPECT_EQ(hero(), Point(96, 400));
  EXPECT_EQ(claw().position(), Point(96, 448));

  walk({1, 1}, 17);
  EXPECT_FALSE(dragging());
  EXPECT_EQ(hero(), Point(32, 400));
  walk({1, 0}, 1);
  EXPECT_EQ(claw().position(), Point(-80, 400));
  EXPECT_EQ(hero(), Point(40, 400));
}

TEST_F(TechvilleBattle, TheClawGivesUpAtTheStripe) {
  walk({1, 0}, 41);
  ASSERT_EQ(hero().x, 360);
  const double reached = claw().x;
  frames(10);
  EXPECT_EQ(claw().x, reached - 10 * 4);
}

TEST_F(TechvilleBattle, AShotThatHitsTeleportsHimAndTheNextIsTwoSecondsAway) {
  walk({1, 0}, 48);
  EXPECT_FALSE(find("techshot"_art));
  frames();
  ASSERT_TRUE(find("techshot"_art));

  const Point before = hero();
  ASSERT_TRUE(until([&] { return !find("techshot"_art); }));
  EXPECT_THAT(sounds(), Contains("techzap2"));
  EXPECT_NE(hero(), before);
  // A hit gives him 48 clear frames, whereas after a miss the next shot is there within three
  // frames of the old one's leaving.
  frames(48);
  EXPECT_FALSE(find("techshot"_art));
  frames();
  EXPECT_TRUE(find("techshot"_art));
}

TEST_F(TechvilleBattle, AShotThatMissesIsFollowedAtOnce) {
  Battler player(*this);
  while (!find("techshot"_art) || find("techshot"_art)->x >= -68) ASSERT_TRUE(player.playFrame());
  frames(2);
  EXPECT_FALSE(find("techshot"_art));
  frames();
  EXPECT_TRUE(find("techshot"_art));
}

// It takes a hit in mid-drag that lands him left of the claw, so he loiters near the stripe until one comes.
TEST_F(TechvilleBattle, ATeleportInMidDragNeverTakesHimOffTheFloor) {
  bool pinnedToTheEdge = false;
  for (int battle = 0; battle < 200 && !pinnedToTheEdge; ++battle) {
    readyBattle(SongId::Techville);
    while (!over()) {
      const double was = hero().x;
      // The place where he loiters shifts by 8 from battle to battle, from 352 down to 232, and
      // starts over after 16. A walk with no direction still plays its frame.
      walk({hero().x < 352 - battle % 16 * 8 ? 1 : 0, 0}, 1);
      ASSERT_TRUE(Stage::floorBounds.contains(hero())) << hero();
      // This is the case the loop looks for: dragged while already at the bound of 16, and still
      // there a frame later.
      pinnedToTheEdge |= dragging() && was == 16 && hero().x == 16;
    }
  }
  EXPECT_TRUE(pinnedToTheEdge);
}

TEST_F(TechvilleBattle, TheClawFallsSilentWhenTheBattleEndsInMidDrag) {
  bool endedInItsGrip = false;
  for (int battle = 0; battle < 200 && !endedInItsGrip; ++battle) {
    readyBattle(SongId::Techville);
    until([&] { return over(); });
    // With the mark gone and the claw still right of 32, the song ended during a drag.
    endedInItsGrip = !clawIsHunting() && claw().x > 32;
    EXPECT_FALSE(dragging());
    EXPECT_EQ(listen(), 396);
  }
  EXPECT_TRUE(endedInItsGrip);
}

}  // namespace
}  // namespace zv
