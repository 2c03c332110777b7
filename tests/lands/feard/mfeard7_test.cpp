#include "lands/feard/mfeard7.h"

#include "drive/thumb.h"
#include "lands/feard/ghost_maze_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

class MazeReplay : public GameTest {
 protected:
  const mfeard7& replay() { return dynamic_cast<const mfeard7&>(scene()); }
  const Clip& label() { return *find("mghosttext"_art); }
  std::string says() { return const_cast<Clip&>(label()).field("mdtext").text; }
  Point figure() { return find("guy"_art)->position(); }
  std::optional<double> best() { return HighScore(world(), MinigameId::GhostMaze).best(); }

  void steer(Point way, int frameCount) {
    Thumb thumb(*this);
    for (int frame = 0; frame < frameCount; ++frame) {
      thumb.steer(figure(), way);
      frames();
    }
  }
  // Up from the doorway and straight back down into the ghost.
  void getCaught() {
    steer({0, -1}, 20);
    Thumb thumb(*this);
    ASSERT_TRUE(until(
        [&] {
          thumb.steer(figure(), {0, 1});
          return replay().phase() == mfeard7::Phase::Caught;
        },
        60));
  }
};

TEST_F(MazeReplay, TimesTheFourGemsAndKeepsTheBestTime) {
  expectReplayProtocol(*this, MinigameId::GhostMaze, [this] {
    EXPECT_EQ(listen(), 463);
    EXPECT_TRUE(walkGhostMaze(*this));
    EXPECT_EQ(replay().phase(), mfeard7::Phase::Won);
    EXPECT_THAT(sounds(), Contains("test5scared"));
  });
  ASSERT_TRUE(best());
  EXPECT_GT(*best(), 5);
  EXPECT_LT(*best(), 30);
}

// Before the run it shows the best on two lines, while it runs the time, and on the panel the best on one. A
// run that the ghost ends keeps nothing, even the first, and a slower one leaves the best as it was.
TEST_F(MazeReplay, ThePlaqueShowsTheBestThenTheTimeAndOnlyABetterTimeIsKept) {
  enterReplay(*this, MinigameId::GhostMaze);
  EXPECT_EQ(says(), "");
  listen();
  frames(24);
  EXPECT_EQ(label().x, 416);
  EXPECT_EQ(says(), "time =\n" + scoreText(replay().time));
  EXPECT_EQ(replay().time, 1);  // the clock started as the balloon closed, a second ago
  ASSERT_NO_FATAL_FAILURE(getCaught());
  EXPECT_THAT(sounds(), Contains("boo"));
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_EQ(best(), std::nullopt);
  EXPECT_THAT(says(), testing::StartsWith("time =\n"));
  EXPECT_EQ(label().x, 416);

  tap(tryinfo::retryArea.centre());
  listen();
  ASSERT_TRUE(walkGhostMaze(*this));
  const double time = replay().time;
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_EQ(best(), time);
  EXPECT_EQ(says(), "Highscore =" + scoreText(time));
  EXPECT_EQ(label().x, 368);

  // Slower than the best, which stays.
  world().keep("mghost", time / 2);
  tap(tryinfo::retryArea.centre());
  EXPECT_EQ(says(), "Highscore =\n" + scoreText(time / 2));
  listen();
  ASSERT_TRUE(walkGhostMaze(*this));
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_THAT(texts(), Not(Contains("NEW HIGH SCORE!")));
  EXPECT_EQ(best(), time / 2);
}

// Round the corner of the crypt he steps up into the ghost, and the light in his hand, against the crypt's
// wall above, takes the step back. The ghost has caught him all the same.
TEST_F(MazeReplay, AStepIntoTheGhostCountsThoughHisLightTakesItBack) {
  constexpr Point underTheWall{800, 512};
  enterReplay(*this, MinigameId::GhostMaze);
  listen();
  steer({0, 1}, 31);
  steer({-1, 0}, 10);
  ASSERT_EQ(figure(), underTheWall);
  auto& ghost = const_cast<Clip&>(replay().maze().Ghost);
  ghost.moveTo({800, 460});
  steer({0, -1}, 1);
  EXPECT_EQ(figure(), underTheWall) << "the light against the wall took his step back";
  EXPECT_EQ(replay().phase(), mfeard7::Phase::Caught);
}

// There is no way out of the race: a step into the doorway is taken back, and the ghost later stands just as
// still where he stood.
TEST_F(MazeReplay, TheDoorwayIsShutAndTheGhostRepeatsTheStepTakenBackAsNone) {
  enterReplay(*this, MinigameId::GhostMaze);
  listen();
  constexpr int intoTheDoorway = 5;
  steer({1, 0}, intoTheDoorway);
  EXPECT_EQ(figure(), GhostMaze::fromEast);
  Thumb thumb(*this);
  for (int moves = intoTheDoorway + 1; moves <= GhostMaze::lagFromEast + intoTheDoorway; ++moves) {
    thumb.steer(figure(), {0, -1});
    frames();
    if (moves >= GhostMaze::lagFromEast) {
      EXPECT_EQ(replay().maze().Ghost.position(), GhostMaze::fromEast) << "after move " << moves;
    }
  }
  thumb.steer(figure(), {0, -1});
  frames();
  EXPECT_EQ(replay().maze().Ghost.position(), GhostMaze::fromEast + Point(0, -walkingSpeed));
  EXPECT_EQ(find("lightmask2"_art)->position(), find("flashlight"_art)->position());
  EXPECT_EQ(world().scene, SceneId::MFeard7);
}

}  // namespace
}  // namespace zv
