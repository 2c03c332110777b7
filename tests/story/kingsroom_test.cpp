/*
 * Plays the king's room by touch and checks balloon pages, quest lists and story flags. The
 * fixture starts with the music test passed and SeeKing open; a test adds chalices and flags, and
 * only then enters the room. Talking and listening both give back the page that was up and close
 * it, 0 meaning none, so a run of such calls reads a conversation in order.
 */
#include "support/arrange.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

using enum QuestId;
using testing::UnorderedElementsAre;

class KingsRoom : public GameTest {
 protected:
  KingsRoom() {
    world().musictest = true;
    pickStartingLineUps(world());
    world().addQuest(SeeKing);
  }

  void gather(int chalices) {
    // Lands count from 0, so gather(7) adds 0 to 6 and leaves out number 7.
    for (int land = 0; land < chalices; ++land) world().addChalice(static_cast<Land>(land));
  }
  void visit() { enter(SceneId::KingsRoom, {480, 560}); }
  int talkToKing() { return talkTo("king"_art); }
};

TEST_F(KingsRoom, TheKingTellsHisTroubleOnceAndThenOnlyReminds) {
  visit();
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_EQ(talkToKing(), 3);
  EXPECT_EQ(listen(), 69);
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_THAT(world().quests, ElementsAre(EightChalices));
  EXPECT_THAT(world().completedquests, ElementsAre(SeeKing));

  visit();
  EXPECT_EQ(talkToKing(), 74);
  EXPECT_EQ(listen(), 0);
  // The reminder comes once a visit: talking again without entering anew brings no page.
  EXPECT_EQ(talkToKing(), 0);
  walkOut(SceneId::CastleInside);
  EXPECT_EQ(world().scene, SceneId::CastleInside);
}

TEST_F(KingsRoom, SevenChalicesBringNoGuestsAndTheCensusIsNotTaken) {
  gather(7);
  world().kingsquest = true;
  carry(ItemId::Census, {16, -16});
  visit();
  EXPECT_FALSE(find("happid"_art));
  EXPECT_EQ(talkToKing(), 74);
  EXPECT_EQ(world().inventory, ItemId::Census);
}

TEST_F(KingsRoom, WithEightChalicesEachLandsGuestHasOneRemark) {
  gather(8);
  visit();
  EXPECT_FALSE(find("qmark"_art));
  // Counts up in the order of the list: happid has 399, feard 400, and so on to partopian with
  // 406.
  int remark = 399;
  for (const ArtName guest : {"happid"_art, "feard"_art, "_5"_art, "_w"_art, "techlord"_art, "relaxian"_art,
                              "eaternian"_art, "partopian"_art}) {
    EXPECT_EQ(talkTo(guest), remark++);
  }
  EXPECT_EQ(talkTo("happid"_art), 0);

  // They must not wall off whatever the player once left in the aisles.
  EXPECT_EQ(walkTo({200, 320}), Stopped::Arrived);
  EXPECT_EQ(walkTo({760, 320}), Stopped::Arrived);
}

TEST_F(KingsRoom, AFirstMeetingWithEightChalicesLeavesOnlyTheCensusToDo) {
  gather(8);
  visit();
  EXPECT_EQ(talkToKing(), 3);
  EXPECT_EQ(listen(), 0);
  EXPECT_EQ(talkToKing(), 413);
  EXPECT_THAT(world().quests, ElementsAre(BringCensus));
  EXPECT_THAT(world().completedquests, UnorderedElementsAre(SeeKing, EightChalices));
}

TEST_F(KingsRoom, TheCensusHeldOutAheadIsTakenAndTheSongOffered) {
  gather(8);
  world().kingsquest = true;
  carry(ItemId::Census, {-12, -56});
  visit();
  press({480, 100});
  ASSERT_TRUE(until([this] { return balloon() != 0; }));
  release();
  // The census is held ahead of him and reaches the king first, so the page must open without the
  // two figures touching.
  EXPECT_FALSE(touching(walkScene().dood, *find("king"_art)));
  EXPECT_EQ(balloon(), 409);
  EXPECT_TRUE(world().gavecensus);
  EXPECT_FALSE(world().carrying());
  EXPECT_THAT(world().quests, ElementsAre(KingsSong));
  // The fixture only opened SeeKing and completed nothing, so all three must have been closed by
  // this visit.
  EXPECT_THAT(world().completedquests, UnorderedElementsAre(SeeKing, EightChalices, BringCensus));
}

TEST_F(KingsRoom, ALostSongIsOfferedAgainAndHeHasAWordBeforeItBegins) {
  gather(8);
  world().kingsquest = world().gavecensus = true;
  world().kingtries = 1;
  visit();
  EXPECT_EQ(talkToKing(), 408);
  // In another order than the fixture's starting line-up, so the check on kingsongchoice can't
  // pass on an old value.
  const LineUp band{InstrumentId::Sax, InstrumentId::Guitar, InstrumentId::Piano};
  pickLineUp(*this, band);
  pressPlay(*this);
  EXPECT_EQ(world().kingsongchoice, band);
  frames(cardSlideFrames);
  tap(playArea.centre());
  frames(cardSlideFrames);

  EXPECT_EQ(listen(), 410);
  EXPECT_EQ(world().scene, SceneId::Test9);
}

// A battle whose music cannot be loaded sends the player back with no try counted.
TEST_F(KingsRoom, OnceHeHasTheCensusHeOffersHisSongEvenIfNoBattleWasLost) {
  gather(8);
  world().kingsquest = world().gavecensus = true;
  visit();
  EXPECT_EQ(talkToKing(), 408);
}

TEST_F(KingsRoom, OnceHeSingsTheRoomAndTheSongFadeOutInAHundredFrames) {
  gather(8);
  world().kingsquest = world().gavecensus = world().wonking = true;
  enter(SceneId::KingsRoom, {480, 320});
  ASSERT_EQ(infoBalloon(), 8);
  closeBalloon();

  // Held through the frames that follow, yet the hero must not leave his spot.
  press({480, 560});
  frames(50);
  EXPECT_EQ(place(), Point(480, 320));
  EXPECT_NEAR(find("dark"_art)->alpha, 0.255, 1e-9);
  // 50 and 49 make 99 frames, still in this room; the hundredth changes the scene.
  frames(49);
  EXPECT_EQ(world().scene, SceneId::KingsRoom);
  frames(1);
  EXPECT_EQ(world().scene, SceneId::EndScreen);
}

}  // namespace
}  // namespace zv
