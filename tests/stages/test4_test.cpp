/*
 * Checks the falling spices, the pushing utensil and the quest that a win sets. A crosshair marks
 * where the next spice lands, so eat() waits under it while dodgeUntil() steers away from it. A
 * spice that is eaten doubles the hero and mutes his solo until he has shrunk again. Both helpers
 * play frames themselves, so the battle is further on when they return.
 */
#include "support/battle_test.h"

namespace zv {
namespace {

class EaterniaBattle : public BattleTest {
 protected:
  double size() const { return stage().hero().scaleY; }
  bool hears(const char* sound) const { return std::ranges::count(sounds(), sound) > 0; }

  // Stands under the next spice.
  void eat() {
    // Waits out the sound of an earlier spice first, or the second wait would be met by it at
    // once.
    ASSERT_TRUE(until([&] { return !hears("test4eat"); }));
    ASSERT_TRUE(until([&] { return hears("test4eat"); }));
  }

  // Paces up and down, out of the utensil's reach and off every spice's lane, until that holds.
  bool dodgeUntil(const Condition& done) {
    Thumb thumb(*this);
    for (; !done() && !over(); frames()) {
      const Clip* mark = find("crosshair2"_art);
      // A mark less than 96 above or below him counts as aimed at him. He then goes down if it is
      // above 440 and up otherwise; a mark at 400, for example, sends him down.
      const bool aimedAt = mark && std::abs(mark->y - hero().y) < 96;
      thumb.steer(hero(), {0, !aimedAt ? 0 : mark->y < 440 ? 1 : -1});
    }
    return done();
  }
};

TEST_F(EaterniaBattle, ASpiceFallsWhereTheCrosshairSaysAndCanBeDodged) {
  readyBattle(SongId::Eaternia);
  frames(48);
  EXPECT_FALSE(find("crosshair2"_art));
  frames();
  ASSERT_TRUE(find("crosshair2"_art));
  EXPECT_EQ(find("crosshair2"_art)->position(), hero());
  EXPECT_FALSE(dodgeUntil([&] { return size() > 1; }));
}

TEST_F(EaterniaBattle, ASpiceDoublesHimAndKeepsHimFromPlayingForFourSeconds) {
  readyBattle(SongId::Eaternia);
  eat();
  dodgeUntil([&] { return stage().beatsTaken() == 4; });
  EXPECT_EQ(size(), 2);
  EXPECT_GE(stage().hero().bounds().left, 0);
  EXPECT_EQ(volumeOf("guitarblast4"), 0);
  dodgeUntil([&] { return stage().beatsTaken() == 5; });
  EXPECT_EQ(volumeOf("guitarblast4"), 1);
  EXPECT_EQ(size(), 1);
}

TEST_F(EaterniaBattle, ASpiceEatenAsHeBeginsToShrinkDoesNotKeepHimFatForGood) {
  readyBattle(SongId::Eaternia);
  walk({1, 1}, 20);
  walk({1, 0}, 28);
  eat();
  // He runs ahead of the next spice, which catches up with him at the left edge just as he starts to shrink.
  walk({1, 0}, 4);
  frames(33);
  walk({-1, 0}, 50);
  eat();
  // These two conditions are the moment the test needs, with the height already shrinking and the
  // width not yet, so a change in timing fails here and not further down.
  ASSERT_LT(size(), 2);
  ASSERT_GE(stage().hero().scaleX, 2);

  EXPECT_TRUE(dodgeUntil([&] { return size() == 1; }));
  EXPECT_TRUE(dodgeUntil([&] { return volumeOf("guitarblast4") == 1; }));
}

TEST_F(EaterniaBattle, TheUtensilPushesHimAboutButNeverThroughTheWall) {
  readyBattle(SongId::Eaternia);
  walk({1, 0}, 46);
  bool pushed = false;
  for (Thumb thumb(*this); !over(); frames()) {
    pushed = pushed || (size() == 1 && hero().y != Stage::heroStart.y);
    thumb.steer(hero(), {1, 0});
    ASSERT_LT(hero().x, 536);
  }
  EXPECT_TRUE(pushed);
}

TEST_F(EaterniaBattle, OnlyAStoryWinSendsHimAfterTheChalice) {
  // The rematch goes first because the story win completes the quest.
  world().quests = {QuestId::EaterniaSong};
  enterBattle(rematchOf(SongId::Eaternia), bestThree(SongId::Eaternia));
  ASSERT_TRUE(playBattle(*this));
  EXPECT_THAT(world().quests, ElementsAre(QuestId::EaterniaSong));

  enterBattle(SongId::Eaternia, bestThree(SongId::Eaternia));
  ASSERT_TRUE(playBattle(*this));
  EXPECT_THAT(world().quests, ElementsAre(QuestId::CatchChalice));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::EaterniaSong));
}

}  // namespace
}  // namespace zv
