/*
 * Tests the cafe's replay, an endless run that counts meals until the belt overflows, and compares
 * one dish rule with the story cafe. The run uses the same CafeGame with replay rules, so the
 * helpers that serve courses or let the belt fill work in both scenes. The score label is read
 * before, during and after a run against the stored best.
 */
#include "lands/eaternia/mcafe.h"

#include "lands/eaternia/eaternia5.h"

#include "drive/thumb.h"
#include "lands/eaternia/cafe_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

class CafeReplay : public GameTest {
 protected:
  const mcafe& replay() { return dynamic_cast<const mcafe&>(scene()); }
  const Clip& label() { return *find("mcafetext"_art); }
  // Finds him by his clip, which works in the story cafe and in the replay alike.
  Point figure() { return find("guy"_art)->position(); }
  // The cast is there because the field is reached through a non-const clip.
  std::string says() { return const_cast<Clip&>(label()).field("mdtext").text; }
};

TEST_F(CafeReplay, CountsMealsUntilTheBeltOverflows) {
  expectReplayProtocol(*this, MinigameId::Cafe, [this] {
    EXPECT_EQ(listen(), 448);
    EXPECT_THAT(texts(), Contains("course 1"));
    // With no best stored yet the label stays empty.
    EXPECT_EQ(says(), "");
    serveCourses(*this, {}, 900);
    EXPECT_GT(replay().meals, 0);
    letTheBeltOverflow(*this);
    // The overflow opens no tip here, unlike the 360 of the story cafe.
    EXPECT_EQ(balloon(), 0);
  });
  EXPECT_GT(HighScore(world(), MinigameId::Cafe).best(), 0);
}

TEST_F(CafeReplay, ALabelOfTheBestBeforeTheRunAndOnThePanelButNotBetween) {
  // Stored before entering, as the label is filled from it at the start.
  world().keep("mmeals", 3);
  enterReplay(*this, MinigameId::Cafe);
  EXPECT_EQ(says(), "Highscore = 3 meals");
  EXPECT_EQ(figure(), mcafe::start);
  listen();
  frames();
  EXPECT_EQ(says(), "");
  // An empty run, and one that only equals the best, change nothing.
  letTheBeltOverflow(*this);
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_EQ(says(), "Highscore = 3 meals");
  EXPECT_THAT(texts(), Not(Contains("NEW HIGH SCORE!")));
  EXPECT_EQ(HighScore(world(), MinigameId::Cafe).best(), 3);
}

TEST_F(CafeReplay, CoursesQuickenDownToTwelveBeltStepsAndTheRoomHasNoWayOut) {
  enterReplay(*this, MinigameId::Cafe);
  listen();
  // Pushes up and then down for 80 steps each, far enough to meet both edges. He has to stay
  // between y 16 and 616 and in the same scene.
  for (const Point way : {Point{0, -1}, {0, 1}}) {
    Thumb thumb(*this);
    for (int step = 0; step < 80; ++step) {
      thumb.steer(figure(), way);
      frames();
    }
    EXPECT_GE(figure().y, 16);
    EXPECT_LE(figure().y, 616);
  }
  EXPECT_EQ(world().scene, SceneId::MCafe);

  serveCourses(*this, {}, 40000);
  const CafeGame& game = replay().game();
  EXPECT_GT(game.course, 5);
  // Course 1 has a delay of 32, course 2 has 31, and from course 21 on it stays at 12.
  EXPECT_EQ(game.delayfactor, std::max(12, 33 - game.course));

  // Further than any waiter gets.
  const CafeGame::Rules rules = CafeGame::replay();
  int delay = CafeGame::firstDelay;
  for (int course = 1; course < 30; ++course) {
    EXPECT_EQ(delay, std::max(12, 33 - course)) << "course " << course;
    // Takes the delay of this course and returns the one for the next, so the check above sees
    // courses 1 to 29 in turn.
    delay = rules.nextDelay(course, delay);
  }
}

// He takes the waiting dish by stepping up into it, and is put back; the dish stays where it waited, in the
// cafe and in its replay alike.
TEST(CafeDishes, ADishTakenFromBelowStaysWhereItWaited) {
  for (const SceneId scene : {SceneId::Eaternia5, SceneId::MCafe}) {
    // A new player for each scene, so nothing done in the first can affect the second.
    Player player;
    const CafeGame* game = nullptr;
    if (scene == SceneId::MCafe) {
      enterReplay(player, MinigameId::Cafe);
      player.listen();
      game = &dynamic_cast<const mcafe&>(player.scene()).game();
    } else {
      player.enter(scene, {480, 560});
      ASSERT_NE(player.talkTo("eat5host"_art), 0);
      ASSERT_EQ(player.walkTo({320, 288}), Stopped::Arrived);
      game = &dynamic_cast<const eaternia5&>(player.scene()).game();
    }
    const auto figure = [&] { return player.find("guy"_art)->position(); };
    Thumb thumb(player);
    // Beside the pass, just below the belt's end.
    for (const Point goal : {Point{320, 288}, Point{256, 288}}) {
      for (int frame = 0; frame < 100 && figure() != goal; ++frame) {
        const Point gap = goal - figure();
        // The sign of each gap gives the direction: from (320, 288) to (256, 288) the gap is (-64,
        // 0), which steers (-1, 0).
        thumb.steer(figure(), {static_cast<double>((gap.x > 0) - (gap.x < 0)),
                               static_cast<double>((gap.y > 0) - (gap.y < 0))});
        player.frames();
      }
    }
    thumb.lift();
    ASSERT_EQ(figure(), Point(256, 288)) << scene;
    // A dish picked up on the way would spoil the test, which needs one taken while it waits.
    ASSERT_FALSE(game->hasone);
    ASSERT_TRUE(player.until(
        [&] {
          for (int index = 0; index < CafeGame::dishCount; ++index) {
            // A dish at x 208 has reached the belt's end and waits there.
            if (game->dish(index).x == 208) return true;
          }
          return false;
        },
        400));
    ASSERT_TRUE(player.until(
        [&] {
          thumb.steer(figure(), {0, -1});
          return game->hasone.has_value();
        },
        20))
        << scene;
    // He ends 16 points above his stand, and the dish still lies at the belt's end although it now
    // counts as held.
    EXPECT_EQ(figure(), Point(256, 272)) << scene;
    EXPECT_EQ(game->dish(*game->hasone).position(), Point(208, 216)) << scene;
  }
}

}  // namespace
}  // namespace zv
