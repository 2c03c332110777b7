/*
 * Runs the jogging race from the challenge at home to the win, the fall, the quit and the replay.
 * Tests that need only the race call startRace(), which waits for balloon 113 and closes it; jog()
 * then runs frame by frame, jumping when an obstacle is within the given lead. Balloon 116 means a
 * win and 117 a fall.
 */
#include "lands/home/sports_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

class JoggingRace : public GameTest {
 protected:
  void acceptChallenge() {
    world().musictest = true;
    enter(SceneId::Home, {880, 320});
    walkOnto("jogger"_art);
    // Noted before the scene changes, since the race must put him back on this very spot.
    spot = place();
    while (world().scene == SceneId::Home && listen() != 0) frames();
    ASSERT_EQ(world().scene, SceneId::SingScreen);
  }
  void startRace() {
    enter(SceneId::SingScreen, {480, 320});
    ASSERT_TRUE(until([&] { return balloon() == 113; }));
    closeBalloon();
  }
  void runUntilBalloon(double lead) {
    while (balloon() == 0) jog(*this, lead);
  }

  Point spot;
};

TEST_F(JoggingRace, AFinishedRaceWinsTheVoice) {
  acceptChallenge();
  winJoggingRace(*this);
  EXPECT_EQ(place(), spot);
  frames();
  EXPECT_EQ(listen(), 115);
  EXPECT_TRUE(world().droppedvoice);
}

// From the earliest tap that wins to the latest is a third of a second.
TEST_F(JoggingRace, AThumbNeedNotBeExact) {
  // A lead of 128 jumps too early and 0 too late, while 80 and 16 both get him home.
  for (const auto& [lead, outcome] : {std::pair{128, 117}, {80, 116}, {16, 116}, {0, 117}}) {
    startRace();
    runUntilBalloon(lead);
    EXPECT_EQ(balloon(), outcome) << lead;
  }
}

TEST_F(JoggingRace, AJumpCannotBeginInTheRunInOrInTheAir) {
  startRace();
  const Clip& runner = *find("guy"_art);
  for (int frame = 2; frame <= 80; ++frame) tap({480, 480});
  EXPECT_EQ(runner.position(), Point(128, 288));
  EXPECT_THAT(texts(), Contains("distance= ----"));

  std::vector<double> heights;
  for (int frame = 1; frame <= 22; ++frame) {
    tap({480, 480});
    // y grows downwards from the ground at 288, so a rise of 80 reads as 10. Taps in the air leave
    // the arc alone; the 22nd, made back on the ground, starts a new jump.
    heights.push_back((288 - runner.y) / 8);
  }
  EXPECT_THAT(heights, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1));
  EXPECT_THAT(texts(), Contains("distance=1058"));
}

TEST_F(JoggingRace, AFallOffersAFreshStartOrTheWayHome) {
  startRace();
  ASSERT_TRUE(until([&] { return balloon() == 117; }));
  EXPECT_THAT(sounds(), Not(Contains("singscreenmusic")));

  tap(speech::rightAnswer.centre());
  EXPECT_THAT(sounds(), Contains("closespeech"));
  EXPECT_THAT(sounds(), Contains("singscreenmusic"));
  frames(80);
  // The closing tap and 80 frames make 81, one past the run-in, and the distance falls by one a
  // frame: 1080 - 1 = 1079.
  EXPECT_THAT(texts(), Contains("distance=1079"));
  frames(100);
  EXPECT_EQ(balloon(), 0) << "the path was cleared";

  ASSERT_TRUE(until([&] { return balloon() == 117; }));
  tap(speech::leftAnswer.centre());
  EXPECT_EQ(world().scene, SceneId::Home);
  EXPECT_FALSE(world().jogwon);
}

TEST_F(JoggingRace, QuittingTakesItsSoundsAlong) {
  for (const bool running : {false, true}) {
    running ? startRace() : enter(SceneId::SingScreen, {480, 320});
    tap({920, 600});
    EXPECT_EQ(world().scene, SceneId::Home);
    EXPECT_THAT(sounds(), Not(Contains(testing::AnyOf("footsteps", "singscreenmusic"))));
  }
}

TEST_F(JoggingRace, TheReplayOutrunsEvenAGoodPlayerInTheEnd) {
  expectReplayProtocol(*this, MinigameId::Jogging, [&] {
    frames(200);
    EXPECT_EQ(listen(), 452);
    EXPECT_THAT(texts(), Contains("distance=1"));
    // The loop must stop once the runner is gone from the screen, because jog() dereferences his
    // clip.
    for (int frame = 0; frame < 100000 && find("guy"_art); ++frame) jog(*this);
  });
  EXPECT_GT(HighScore(world(), MinigameId::Jogging).best(), 1200);
}

}  // namespace
}  // namespace zv
