/*
 * Tests the oven room, where the keeper takes the wrench and sends the player to mend the oven in
 * a scene of its own. Losing there brings him back to be asked again; winning changes what the
 * people say, replaces the smoke with a running oven and its sound, and announces the replay once.
 * Each test puts the items or flags it needs into the world first and then calls comeIn, since the
 * room is set up from them on entry.
 */
#include "lands/eaternia/eaternia3.h"

#include "drive/thumb.h"
#include "lands/eaternia/oven_player.h"

namespace zv {
namespace {

using enum SceneId;

// The wrench comes from Feard's king; these tests put it in his hands.
class OvenRoom : public GameTest {
 protected:
  void comeIn(Point from = eaternia3::arrivals[0]) { enter(Eaternia3, from); }
  int talkToKeeper() { return talkTo("eatkeeper"_art, 0); }
};

TEST_F(OvenRoom, WithoutTheWrenchTheKeeperAsksForItAndTakesNothingElse) {
  // Another item in hand must neither count as the wrench nor be taken away.
  carry(ItemId::Calculator, {16, -16});
  comeIn();
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_TRUE(find("eat1smoke"_art));
  EXPECT_EQ(talkToKeeper(), 206);
  EXPECT_EQ(world().inventory, ItemId::Calculator);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::BringWrench));
  EXPECT_FALSE(find("qmark"_art));

  // A new visit brings the question mark back, although the quest was given on the last one.
  comeIn();
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_EQ(talkTo("eaternian"_art, 0), 205);
  EXPECT_EQ(talkTo("eaternian"_art, 1), 207);
}

TEST_F(OvenRoom, TheWrenchAloneTouchingHimHandsItOverAndStartsTheFix) {
  carry(ItemId::Wrench, {16, -16});
  comeIn(eaternia3::arrivals[2]);
  Thumb thumb(*this);
  // Walks right until a balloon opens, for 20 frames at most so that a miss fails below instead of
  // hanging.
  for (int frame = 0; frame < 20 && balloon() == 0; ++frame) {
    thumb.steer(place(), {1, 0});
    frames();
  }
  thumb.lift();
  // He himself does not touch the keeper. The wrench, held 16 points to his right, must have made
  // the contact.
  EXPECT_FALSE(touching(walkScene().dood, *find("eatkeeper"_art)));
  EXPECT_EQ(listen(), 208);
  EXPECT_TRUE(world().gavewrench);
  EXPECT_FALSE(world().carrying());
  EXPECT_EQ(world().scene, Ovenfix);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::BringWrench));
  EXPECT_THAT(world().quests, ElementsAre(QuestId::FixOven));
}

TEST_F(OvenRoom, AfterALostFixHeOffersItAgainOnEveryVisit) {
  carry(ItemId::Wrench, {16, -16});
  comeIn();
  EXPECT_EQ(talkToKeeper(), 208);
  ASSERT_EQ(world().scene, Ovenfix);
  closeBalloon();
  // Doing nothing loses the fix, which has to happen within 400 frames.
  ASSERT_TRUE(until([this] { return balloon() == 210; }, 400));
  closeBalloon();
  ASSERT_EQ(world().scene, Eaternia3);
  EXPECT_EQ(place(), Point(520, 448));
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_EQ(talkToKeeper(), 212);
  EXPECT_EQ(world().scene, Ovenfix);
}

TEST_F(OvenRoom, TheMendedOvenRoarsChangesEveryonesTuneAndUnlocksItsReplayOnce) {
  carry(ItemId::Wrench, {16, -16});
  comeIn();
  ASSERT_NO_FATAL_FAILURE(fixTheOven(*this));
  EXPECT_TRUE(find("eaternia3spc"_art));
  EXPECT_FALSE(find("eat1smoke"_art));
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_THAT(sounds(), Contains("ovenheat"));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(world().completedgames, Contains(MinigameId::OvenFix));
  EXPECT_EQ(talkToKeeper(), 213);
  EXPECT_EQ(talkTo("eaternian"_art, 0), 214);
  EXPECT_EQ(talkTo("eaternian"_art, 1), 215);

  // Entering again with the oven mended must not repeat the announcement.
  comeIn(eaternia3::arrivals[1]);
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
}

TEST_F(OvenRoom, TheWaysOutLeadWestAndSouth) {
  comeIn(eaternia3::arrivals[1]);
  const auto& exits = walkScene().exits();
  ASSERT_EQ(exits.size(), 2u);
  EXPECT_EQ(exits[0].to, Eaternia2);
  EXPECT_EQ(exits[0].entry, Point(880, 320));
  EXPECT_EQ(exits[1].to, Eaternia5);
  EXPECT_EQ(exits[1].entry, Point(480, 80));
  // Counting switches shows that the way out leads over in exactly one, without passing through
  // another scene.
  const int before = switches();
  EXPECT_EQ(walkOut(Eaternia5), Stopped::Scene);
  EXPECT_EQ(switches(), before + 1);
}

TEST_F(OvenRoom, EveryWayOutSilencesTheMendedOven) {
  world().fixedoven = true;
  // Walking out and loading a game leave the room by different routes, and the sound has to stop
  // on each of them. The text names the failing case.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"west", [this] { walkOut(Eaternia2); }},
      {"south", [this] { walkOut(Eaternia5); }},
      {"a load from the menu",
       [this] {
         // The load is requested through these fields and carried out in the next frame.
         world().loadscene = Eaternia2;
         world().loadscenekill = true;
         frames();
       }},
  };
  for (const auto& [way, leave] : ways) {
    comeIn(eaternia3::arrivals[2]);
    // Must hold before he leaves, or the missing sound afterwards would prove nothing.
    ASSERT_THAT(sounds(), Contains("ovenheat"));
    leave();
    EXPECT_NE(world().scene, Eaternia3) << way;
    EXPECT_THAT(sounds(), Not(Contains("ovenheat"))) << way;
  }
}

}  // namespace
}  // namespace zv
