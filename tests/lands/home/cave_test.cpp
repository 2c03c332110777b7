/*
 * Pushes rocks through the cave against a countdown and checks both ways of being done with it:
 * crossing to the dynamite man, or being thrown out to the Oracle scene. Entering at x = 880 puts
 * the player on the tourist's side, at x = 80 on the dynamite man's. The first push starts the
 * clock, and blowing up the rocks ends the need for it.
 */
#include "drive/walk_map.h"
#include "lands/home/oracle_player.h"

namespace zv {
namespace {

class Cave : public GameTest {
 protected:
  void arrive(Point entry = {880, 320}) { enter(SceneId::Cave, entry); }
};

TEST_F(Cave, AThumbCanTakeTheXylophoneAndCrossInOneCountdown) {
  for (const bool pad : {false, true}) {
    // Starts the second pass afresh; otherwise the xylophone and the explosion of the first would
    // carry over.
    relaunch();
    world().dpadcontrol = pad;
    arrive();
    EXPECT_EQ(talkTo("tourist"_art), 41);
    // A fatal assertion inside a helper returns from that helper alone; this wrapper makes the
    // test stop as well.
    ASSERT_NO_FATAL_FAILURE(pushToXylophone(*this));
    EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Xylophone));
    EXPECT_THAT(world().completedquests, ElementsAre(QuestId::ReachXylophone));
    ASSERT_NO_FATAL_FAILURE(pushOnToDynamiteMan(*this));
    EXPECT_TRUE(world().explode);
    EXPECT_TRUE(pushAlong(*this, {{136, 320}, {80, 320}}));
  }
}

TEST_F(Cave, ThereIsNoWayThroughWithoutPushing) {
  arrive();
  // Searches from the entry without moving a rock. Nothing at x = 720 or less may be reachable.
  for (const Point place : WalkMap(walkScene()).reachable({880, 320})) ASSERT_GT(place.x, 720);
}

TEST_F(Cave, ARockStopsAtTheNextAndTheCountdownThrowsHimOut) {
  arrive();
  ASSERT_TRUE(pushAlong(*this, {{808, 320}}));
  frames(2);
  EXPECT_THAT(texts(), Contains("time = 15"));
  EXPECT_THAT(world().quests, Contains(QuestId::ReachXylophone));
  EXPECT_TRUE(world().isminigame);

  arrive();
  // Pushing straight on jams at x = 736, well short of 400, yet the clock is already running.
  EXPECT_FALSE(pushAlong(*this, {{400, 320}}));
  EXPECT_EQ(place(), Point(736, 320));
  frames(340);
  EXPECT_THAT(texts(), Contains("time = 1"));
  frames(12);
  EXPECT_EQ(world().scene, SceneId::Oracle);
  EXPECT_THAT(sounds(), Contains("bombboom"));
}

TEST_F(Cave, ABalloonPutsOffTheTimeout) {
  arrive();
  ASSERT_TRUE(pushAlong(*this, {{808, 320}, {856, 320}}));
  ASSERT_EQ(walkOnto("tourist"_art), Stopped::Balloon);
  // Longer than the 352 frames that threw him out in the test above. The clock shows 0, but the
  // scene changes when the balloon closes.
  frames(400);
  EXPECT_THAT(texts(), Contains("time = 0"));
  closeBalloon();
  EXPECT_EQ(world().scene, SceneId::Oracle);
}

TEST_F(Cave, TheDynamiteManClearsTheRocksForGood) {
  arrive({80, 320});
  EXPECT_EQ(talkTo("dman"_art), 315);
  frames(32);
  EXPECT_FALSE(find("rock"_art) || find("rockboom"_art));
  EXPECT_EQ(talkTo("dman"_art), 316);

  arrive();
  EXPECT_EQ(talkTo("tourist"_art), 314);
  walkOnto("xylophone"_art);
  EXPECT_EQ(talkTo("tourist"_art), 415);
  EXPECT_FALSE(world().isminigame);
}

}  // namespace
}  // namespace zv
