/*
 * Follows X's errand through his room: he sets the test, the machine explains and starts it, and
 * the room answers for the result on the way back. Some tests play the test for real, while others
 * set the flags and the result by hand and enter as if returning from it. The balloons are checked
 * in order, because quests, the heart and the zap hang on particular ones.
 */
#include "lands/glyphmoor/xtreye_player.h"

namespace zv {
namespace {

constexpr Point doorway{480, 552};

class XsRoom : public GameTest {
 protected:
  void visit() { enter(SceneId::Xframe, doorway); }
  // Back from a test that the room did not see, as a game saved there would be.
  void returnWith(int got) {
    // These flags make the room treat the entry as a return from the test and answer for the
    // result. The entry point is beside the doorway used by visit, as he does not come in by the
    // door.
    world().xtreyestest = world().fromxgame = true;
    world().xtreyegot = got;
    enter(SceneId::Xframe, {600, 456});
  }
  const Clip* letterOnMachine() const {
    for (const ArtName name : zappableLetters) {
      if (const Clip* letter = find(name)) return letter;
    }
    return nullptr;
  }
};

TEST_F(XsRoom, XSetsTheTestAndTheMachineExplainsItBeforeItStarts) {
  visit();
  EXPECT_TRUE(find("qmark"_art));
  // Until X has set the test the machine is mere floor: he arrives, and neither a balloon nor a
  // scene follows.
  EXPECT_EQ(walkOnto("xframespc"_art), Stopped::Arrived);
  EXPECT_EQ(balloon(), 0);
  EXPECT_EQ(world().scene, SceneId::Xframe);

  EXPECT_EQ(talkTo("_xx"_art), 75);
  EXPECT_EQ(listen(), 76);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::ZapTheZ));
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_EQ(talkTo("_xx"_art), 439);
  walkTo({480, 480});
  EXPECT_EQ(talkTo("_xx"_art), 0);

  EXPECT_EQ(talkTo("xframespc"_art), 78);
  // Taken while he stands at the machine with its first balloon open, as this is the spot the test
  // must bring him back to.
  const Point startedFrom = place();
  EXPECT_EQ(listen(), 79);
  EXPECT_TRUE(until([this] { return world().scene == SceneId::Xtreye; }, 2));
  EXPECT_EQ(world().returnPoint(), startedFrom);
}

TEST_F(XsRoom, ComingBackByTheDoorTheMachineExplainsAgain) {
  // Set by hand to skip X's own talk. Coming in by the door, he hears both explanations again,
  // unlike after a loss.
  world().xtreyestest = true;
  visit();
  EXPECT_EQ(talkTo("xframespc"_art), 78);
  EXPECT_EQ(listen(), 79);
  EXPECT_TRUE(until([this] { return world().scene == SceneId::Xtreye; }, 2));
}

TEST_F(XsRoom, AfterALossATouchOfTheMachineStartsAgainAtOnce) {
  world().xtreyestest = true;
  visit();
  loseXtreyeTest(*this);
  EXPECT_EQ(world().scene, SceneId::Xframe);
  EXPECT_EQ(listen(), 89);
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_FALSE(letterOnMachine());
  // Stopping on the scene, and not on a balloon, shows that the explanation is skipped.
  EXPECT_EQ(walkOnto("xframespc"_art), Stopped::Scene);
  EXPECT_EQ(world().scene, SceneId::Xtreye);
}

TEST_F(XsRoom, TheWrongLetterStandsOnTheMachineWithXsTip) {
  returnWith(3);
  EXPECT_EQ(listen(), 80);
  ASSERT_TRUE(letterOnMachine());
  EXPECT_EQ(letterOnMachine()->symbol().name, "_c");
  EXPECT_EQ(letterOnMachine()->position(), Point(576, 320));
  EXPECT_EQ(walkOnto("xframespc"_art), Stopped::Scene);

  // A result that matches no letter still gets the answer for a wrong one, but leaves the machine
  // empty.
  returnWith(42);  // from a damaged record
  EXPECT_EQ(listen(), 80);
  EXPECT_FALSE(letterOnMachine());
}

TEST_F(XsRoom, ForTheZXThanksThePlayerLaysTheHeartAndZapsTheZHome) {
  world().xtreyestest = true;
  visit();
  ASSERT_TRUE(winXtreyeTest(*this));
  ASSERT_EQ(world().scene, SceneId::Xframe);
  EXPECT_EQ(letterOnMachine()->symbol().name, "_z");
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_FALSE(find("heart"_art));
  // listen closes the open balloon and gives its number, so after these four the fifth is still
  // up. The heart, its arrow and the new quest must be there while it is.
  for (const int said : {81, 82, 83, 84}) EXPECT_EQ(listen(), said);
  EXPECT_EQ(balloon(), 85);
  EXPECT_EQ(find("heart"_art)->position(), Point(584, 464));
  EXPECT_EQ(find("Arrow"_art)->position(), Point(648, 488));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::ZapTheZ));
  EXPECT_THAT(world().quests, ElementsAre(QuestId::DeliverHeart));
  listen();
  EXPECT_EQ(listen(), 86);
  EXPECT_TRUE(world().talkedz);
  // The blast needs one frame after the last balloon closes before it appears.
  frames();
  EXPECT_TRUE(find("greenblast"_art));
  EXPECT_THAT(sounds(), Contains("xtreyeszap"));
  EXPECT_FALSE(letterOnMachine());
  // One frame more than the zap lasts, so its last picture is gone too.
  frames(xtreye::zapFrames + 1);
  EXPECT_FALSE(find("greenblast"_art));

  takeTheHeart(*this);
  EXPECT_EQ(world().inventory, ItemId::Heart);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_EQ(walkOnto("xframespc"_art), Stopped::Arrived);
  // With the heart taken, the machine no longer starts the test and X moves on to another balloon.
  EXPECT_EQ(talkTo("_xx"_art), 88);
}

TEST_F(XsRoom, AHeartLeftOnTheFloorWaitsThereWithoutItsArrow) {
  world().xtreyestest = true;
  visit();
  ASSERT_TRUE(winXtreyeTest(*this));
  listenToAll(*this);
  // Going out and in again by the door clears fromxgame, so the room neither answers for the
  // result again nor puts the letter back.
  EXPECT_EQ(walkOut(SceneId::Alph3), Stopped::Scene);
  EXPECT_EQ(walkOut(SceneId::Xframe), Stopped::Scene);
  EXPECT_FALSE(world().fromxgame);
  EXPECT_EQ(balloon(), 0);
  EXPECT_TRUE(find("heart"_art));
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_FALSE(letterOnMachine());
}

// The test counts the Z won at the tap, so the lamp can run out, or a later tap find another letter, before
// the zap has played. X answers for the result first, then thanks for the Z and zaps off whatever stands.
TEST(XsRoomAfterAZ, ThanksFollowTheResultAndTheZapTakesWhateverStandsOnTheMachine) {
  struct Case {
    int got;
    int answer;
    std::string_view standing;  // on the machine, or nothing
  };
  for (const Case& returned : {Case{xtreye::timedOut, 89, ""}, Case{3, 80, "_c"}}) {
    SCOPED_TRACE(returned.got);
    // A new player for each case, so flags set by the first cannot reach the second.
    Player room;
    // The win is recorded while the result says otherwise, which is the mix this test is about.
    room.world().wonxtreye = room.world().xtreyestest = room.world().fromxgame = true;
    room.world().xtreyegot = returned.got;
    room.enter(SceneId::Xframe, {600, 456});
    const auto standing = [&room] {
      // Stays empty when no letter stands there.
      std::string_view found;
      for (const ArtName letter : zappableLetters) found = room.find(letter) ? letter.text : found;
      return found;
    };
    EXPECT_TRUE(room.find("Arrow"_art));
    EXPECT_EQ(standing(), returned.standing);
    EXPECT_EQ(room.listen(), returned.answer);
    for (const int said : {81, 82, 83, 84, 85, 86}) EXPECT_EQ(room.listen(), said);
    EXPECT_TRUE(room.world().talkedz);
    EXPECT_TRUE(room.find("heart"_art));
    room.frames();
    EXPECT_TRUE(room.find("greenblast"_art));
    // The letter goes in the same frame that the blast appears, whichever letter it was.
    EXPECT_EQ(standing(), "");
  }
}

TEST_F(XsRoom, AfterTheNumericaSongXHasNewsAndNothingElseToSet) {
  // Everything here is already done, so this checks that the song's news comes before what X would
  // say about the test.
  world().wonnumsong = world().wonxtreye = world().talkedz = world().xtreyestest = true;
  visit();
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_EQ(talkTo("_xx"_art), 426);
  EXPECT_EQ(walkOnto("xframespc"_art), Stopped::Arrived);
  EXPECT_EQ(world().scene, SceneId::Xframe);
}

}  // namespace
}  // namespace zv
