/*
 * Plays the box launching game from the fellow's challenge to his reward, and as a replay with a
 * score. The story tests start beside the fellow, close the opening balloon and tap the launcher's
 * switch; winning, losing and leaving by the exit are told apart by the balloon that follows. The
 * replay tests deliver boxes round after round and read the best score at the end.
 */
#include "lands/home/drawbox.h"

#include "lands/home/oracle_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

class BoxLaunch : public GameTest {
 protected:
  static constexpr Point byTheFellow{800, 240};

  void start() {
    enter(SceneId::DrawBox, byTheFellow);
    closeBalloon();
  }
  void pressSwitch() { tap(BoxLauncher::launchArea.centre()); }
  void pressExit() { tap(BoxLauncher::exitArea.centre()); }
  // Runs one frame and returns the signed distance covered, so each reading also moves the game
  // on.
  double boxSpeed() {
    const Clip& box = *findAll("drawboxdood"_art).back();
    const double before = box.x;
    frames();
    return box.x - before;
  }
};

TEST_F(BoxLaunch, WinningItEarnsTheMagazineOnce) {
  world().pickupreminder = true;
  enter(SceneId::Oracle, {80, 320});
  ASSERT_EQ(talkTo("fellow"_art), 432);
  EXPECT_THAT(world().quests, Contains(QuestId::BoxLaunch));
  ASSERT_NO_FATAL_FAILURE(winBoxLaunch(*this));

  EXPECT_EQ(listen(), 436);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::BoxLaunch));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::BoxLaunch));
  EXPECT_EQ(talkTo("fellow"_art), 437);
  walkOnto("fashionmagazine"_art);
  EXPECT_EQ(world().inventory, ItemId::FashionMagazine);

  // A second visit must neither announce the win again nor leave a magazine behind, since the
  // player is holding it.
  enter(SceneId::Oracle, {80, 320});
  EXPECT_EQ(balloon(), 0);
  EXPECT_THAT(world().inventoryremember, IsEmpty());
}

TEST_F(BoxLaunch, FiringBlindLosesAndChangesNothing) {
  start();
  while (balloon() == 0) pressSwitch();
  EXPECT_EQ(listen(), 434);
  EXPECT_EQ(place(), byTheFellow);
  EXPECT_FALSE(world().wonbox);

  start();
  pressExit();
  EXPECT_EQ(world().scene, SceneId::Oracle);
  // Leaving by the exit brings no losing balloon, unlike running out of luck above.
  EXPECT_EQ(balloon(), 0);
}

TEST_F(BoxLaunch, ASecondTapBoostsAndAThirdDoesNothing) {
  start();
  pressSwitch();
  EXPECT_EQ(boxSpeed(), 8);
  pressSwitch();
  pressSwitch();
  // 16 is a single doubling of the 8 measured after the first tap, so the third tap added nothing.
  // The direction is left out of the comparison.
  EXPECT_EQ(std::abs(boxSpeed()), 16);
}

TEST_F(BoxLaunch, TheReplayGoesRoundWithFasterWalls) {
  enterReplay(*this, MinigameId::BoxLaunch);
  closeBalloon();
  // Play begins in round 1, so six deliveries lead to round 7.
  for (int round = 1; round <= 6; ++round) ASSERT_TRUE(deliverBox(*this)) << round;
  EXPECT_THAT(texts(), Contains("ROUND = 7"));

  const Clip& wall = *find("redwall1"_art);
  // Measures the wall near y = 0, so that a turn farther along its path does not spoil the
  // one-frame difference.
  until([&] { return std::abs(wall.y) < 20; });
  const double before = wall.y;
  frames();
  EXPECT_EQ(std::abs(wall.y - before), 3);

  while (!find("tryagain"_art)) pressSwitch();
  // A lower bound, because the blind taps that end the game may happen to win further rounds.
  EXPECT_GE(HighScore(world(), MinigameId::BoxLaunch).best(), 7);
}

TEST_F(BoxLaunch, TheReplayKeepsItsHighScore) {
  expectReplayProtocol(*this, MinigameId::BoxLaunch, [this] {
    closeBalloon();
    EXPECT_TRUE(deliverBox(*this));
    pressExit();
  });
  // One box was delivered, but the score is the round reached: 1 + 1 = 2.
  EXPECT_EQ(HighScore(world(), MinigameId::BoxLaunch).best(), 2);
}

}  // namespace
}  // namespace zv
