/*
 * Sends a player up through the lanes of worms in Happyland1 and checks what follows for the
 * quest, the gate, the bystanders and the save, then runs the same field as a minigame replay. A
 * squish is noticed through the saved count: the helper that provokes one stands in the first lane
 * until that count rises. Clean crossings are left to runTheLanes and crossWorms.
 */
#include "lands/happid/worm_field.h"
#include "lands/happid/worms_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point start{480, 560};
// The two answers to balloon 135: a tap on `again` puts the player back at the start, one on
// `stayHere` leaves him where he is.
constexpr Point stayHere{368, 248}, again{592, 248};

class Crossing : public GameTest {
 protected:
  // -1 stands for a save without any count, which differs from 0: clean quest crossings leave 0, a
  // replay leaves -1.
  int squishes() { return world().SAVEGAME.get<int>("wormsquished").value_or(-1); }

  // Steers up from y 560 until the figure is at 496 or above. There is no limit on frames, so
  // nothing may block the way.
  void standInTheFirstLane() {
    Thumb thumb(*this);
    const Clip& figure = *find("guy"_art);
    while (figure.y > 496) {
      thumb.steer(figure.position(), {0, -1});
      frames();
    }
  }

  void squishOne() {
    // Read before the walk, so that a squish on the way into the lane counts too.
    const int before = squishes();
    standInTheFirstLane();
    ASSERT_TRUE(until([&] { return squishes() > before; }));
  }

  void runLaps(int laps) {
    // The text names the lap about to begin: after the first crossing it must say "lap 2".
    for (int lap = 1; lap <= laps; ++lap) {
      runTheLanes(*this);
      ASSERT_THAT(texts(), Contains("lap " + std::to_string(lap + 1)));
      until([this] { return std::ranges::count(sounds(), "latchopen") == 0; });
      frames();
    }
  }
};

TEST_F(Crossing, TheFirstCleanCrossingEndsTheQuestAndUnlocksTheReplay) {
  enter(SceneId::Happyland1, start);
  EXPECT_THAT(world().quests, Contains(QuestId::CrossWorms));
  runTheLanes(*this);
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(world().completedquests, Contains(QuestId::CrossWorms));
  frames(30);
  EXPECT_EQ(listen(), 509);
  EXPECT_EQ(world().scene, SceneId::Happyland2);

  enter(SceneId::Happyland1, start);
  EXPECT_THAT(world().quests, Not(Contains(QuestId::CrossWorms)));
  runTheLanes(*this);
  EXPECT_EQ(world().scene, SceneId::Happyland2);
}

TEST_F(Crossing, CanAlwaysBeWonByWaitingForGapsInEitherControlMode) {
  // Odd attempts use the pad, and each starts 20 frames later than the last, so attempt 3 waits 60
  // frames and meets the worms at another moment.
  for (int attempt = 0; attempt < 12; ++attempt) {
    world().setPadControl(attempt % 2 == 1);
    enter(SceneId::Happyland1, start);
    frames(attempt * 20);
    crossWorms(*this);
  }
  EXPECT_EQ(squishes(), 0);
}

TEST_F(Crossing, ASquishShutsTheGateUntilThePlayerStartsAgain) {
  enter(SceneId::Happyland1, start);
  squishOne();
  EXPECT_EQ(place(), Point(480, 480));
  // The question comes on the 28th frame after the squish, not sooner.
  frames(27);
  EXPECT_EQ(balloon(), 0);
  frames();
  ASSERT_EQ(balloon(), 135);
  const double wormX = find("worm"_art)->x;
  closeBalloon();
  EXPECT_EQ(find("worm"_art)->x, wormX);

  tap(again);
  EXPECT_EQ(place(), start);
  crossWorms(*this);
  relaunch();
  EXPECT_GE(squishes(), 1);
}

TEST_F(Crossing, WhoeverStaysAfterASquishIsAskedNoMoreAndCannotPassTheGate) {
  enter(SceneId::Happyland1, start);
  squishOne();
  until([this] { return balloon() == 135; });
  tap(stayHere);
  EXPECT_THAT(sounds(), Contains("closespeech"));
  // Back below the first lane, so that the second squish comes from walking in afresh.
  walkTo({480, 544});
  squishOne();
  walkTo({480, 544});
  runTheLanes(*this);
  press({480, 4});
  frames(60);
  EXPECT_EQ(world().scene, SceneId::Happyland1);
  EXPECT_EQ(balloon(), 0);
  EXPECT_TRUE(world().firsthapnar);
}

TEST_F(Crossing, EachBystanderHasItsSay) {
  const std::pair<Point, int> visits[] = {{{256, 160}, 7}, {{704, 280}, 6}, {{160, 432}, 5}, {start, 4}};
  // `which` counts along with the visits, so their order must match that of the bystanders in the
  // scene. The question mark goes only with the fourth talk.
  for (std::size_t which = 0; const auto& [beside, words] : visits) {
    enter(SceneId::Happyland1, beside);
    EXPECT_EQ(talkTo("happidshad"_art, which++), words);
    EXPECT_EQ(find("qmark"_art) == nullptr, words == 4);
  }
}

TEST_F(Crossing, AWormNeverKnocksThePlayerIntoTheHedge) {
  enter(SceneId::Happyland1, {240, 64});
  ASSERT_TRUE(until([this] { return squishes() == 1; }));
  EXPECT_FALSE(touching(walkScene().dood, *find("happy1obj"_art)));
}

TEST_F(Crossing, TheReplayCountsLapsUntilASquishThatItDoesNotCount) {
  expectReplayProtocol(*this, MinigameId::Rainboworm, [this] {
    EXPECT_EQ(listen(), 462);
    press({480, 636});
    frames(5);
    release();
    EXPECT_EQ(find("guy"_art)->y, 584);
    runLaps(2);
    // Ends the replay: he waits in the lane for a worm after two full laps, hence a best score of
    // 2.
    standInTheFirstLane();
  });
  EXPECT_EQ(HighScore(world(), MinigameId::Rainboworm).best(), 2);
  EXPECT_EQ(squishes(), -1);
}

TEST_F(Crossing, TheReplaysWavesCloseUpToTwentyFramesAndStayPassable) {
  enterReplay(*this, MinigameId::Rainboworm);
  listen();
  runLaps(23);
  const auto& field = dynamic_cast<const WormField&>(*find("worm"_art)->parent());
  EXPECT_EQ(field.speedmax, 20);
}

}  // namespace
}  // namespace zv
