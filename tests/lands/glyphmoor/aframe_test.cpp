/*
 * Plays the room Aframe by walks and touches, and judges it by the world's flags, the balloon
 * numbers and the art on screen. A talk with "_a" leads through the line-up and the sliding card
 * to balloon 94, whose closing opens the stage Test2; a lost battle comes back here. The fixture's
 * helpers each cover one leg of that way and assert inside, so the tests wrap them in
 * ASSERT_NO_FATAL_FAILURE: a fatal failure ends only the helper, and the test would otherwise play
 * on from the wrong state.
 */
#include "lands/glyphmoor/frames_player.h"
#include "support/arrange.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

using enum InstrumentId;

const LineUp startingBand{Guitar, Piano, Sax};

class AsRoom : public GameTest {
 protected:
  void visit() { enter(SceneId::Aframe, {480, 552}); }

  // From the closed offer, by touches, up to the battle balloon.
  void tapTheCardAway() {
    ASSERT_NO_FATAL_FAILURE(pickLineUp(*this, startingBand));
    ASSERT_NO_FATAL_FAILURE(pressPlay(*this));
    frames(cardSlideFrames);
    listen();
    frames();
    tap(playArea.centre());
    frames();
  }

  // Stands by in the stage until the song is lost, and comes back.
  void loseTheBattle() {
    // Balloon 367 has to come up within 24 * 24 * 3 = 1728 frames, or the helper fails instead of
    // waiting forever.
    ASSERT_TRUE(until([this] { return balloon() == 367; }, 24 * 24 * 3));
    closeBalloon();
    ASSERT_TRUE(until([this] { return world().scene == SceneId::Aframe; }));
  }

  // Starts the game again and goes in by the "_autosave" entry, so what the test checks next has
  // been through the save and is not left over in memory.
  void continueFromTheAutosave() {
    relaunch();
    ASSERT_TRUE(until([this] { return find("introbg"_art) != nullptr; }));
    tap({480, 80});
    frames();
    ASSERT_TRUE(find("_autosave"_art));
    tapOn(*find("_autosave"_art));
    ASSERT_TRUE(until([this] { return world().scene == SceneId::Aframe; }));
  }
};

TEST_F(AsRoom, AAsksForTheSongAgainWhenTheGameGoesOnFromTheCheckpointOfTheLineUp) {
  visit();
  EXPECT_EQ(talkTo("aframespc"_art), 61);
  // The second pass begins with a relaunch and has to meet the same room: 63 again, the mark up
  // again, and the quest listed once, not twice.
  for (int visits = 0; visits < 2; ++visits) {
    if (visits > 0) {
      ASSERT_NO_FATAL_FAILURE(continueFromTheAutosave());
    }
    EXPECT_TRUE(find("nmark"_art));
    EXPECT_TRUE(find("aawake"_art));
    EXPECT_EQ(talkTo("_a"_art), 63);
    EXPECT_TRUE(world().alphsong);
    EXPECT_THAT(world().quests, ElementsAre(QuestId::GlyphmoorSong));
    EXPECT_TRUE(until([this] { return find("musicinterface"_art) != nullptr; }, 2));
    EXPECT_TRUE(find("nmark"_art)) << "the mark stays up for the visit";
  }
}

TEST_F(AsRoom, TheBattleBalloonWaitsForTheCardThenTheStageBeginsWhereHeStood) {
  visit();
  ASSERT_EQ(talkTo("_a"_art), 63);
  const Point stood = place();
  ASSERT_NO_FATAL_FAILURE(tapTheCardAway());
  ASSERT_EQ(balloon(), 94);
  ASSERT_TRUE(world().receptronup);
  closeBalloon();
  // While receptronup is true, closing leaves 94 standing. Only the close after the card has slid
  // away leads on to the stage.
  EXPECT_EQ(balloon(), 94) << "closed while the card is still up";

  ASSERT_TRUE(until([this] { return !world().receptronup; }, cardSlideFrames));
  EXPECT_EQ(world().scene, SceneId::Aframe);
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == SceneId::Test2; }, 2));
  ASSERT_NO_FATAL_FAILURE(loseTheBattle());
  EXPECT_EQ(place(), stood);
  EXPECT_EQ(world().alphtries, 1);

  // The lost battle counts as a try, so the next talk is 64 where the first was 63, and the quest
  // is not added a second time.
  EXPECT_EQ(talkTo("_a"_art), 64);
  EXPECT_TRUE(until([this] { return world().songscreenup; }, 2));
  EXPECT_THAT(world().quests, ElementsAre(QuestId::GlyphmoorSong));
}

TEST_F(AsRoom, TheLullabyPutsAToBedAndLeavesTheTrackPieceOnce) {
  world().pickupreminder = true;
  visit();
  ASSERT_NO_FATAL_FAILURE(winLullaby(*this, startingBand));
  EXPECT_TRUE(world().isasleep);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::GlyphmoorSong));
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_THAT(texts(), Contains("Piece of Track!"));
  EXPECT_FALSE(find("Arrow"_art)) << "the arrow goes with the piece";
  EXPECT_TRUE(world().Custommusic) << "the line-up plays";
  EXPECT_FALSE(find("nmark"_art));
  EXPECT_TRUE(find("aasleep"_art));
  EXPECT_EQ(talkTo("_a"_art), 228);
  EXPECT_EQ(talkTo("aframespc"_art), 62);
  EXPECT_FALSE(world().songscreenup);
}

TEST_F(AsRoom, TheAutosaveOfTheRewardEntryHoldsThePieceAndLaterVisitsLayNoMore) {
  pickStartingLineUps(world());
  // Arranges the won song by its flag alone, so the entry itself has to lay the piece and settle
  // the quest.
  world().isasleep = true;
  visit();
  EXPECT_EQ(balloon(), 65);
  EXPECT_EQ(find("trackpiece"_art)->position(), Point(480, 424));
  EXPECT_EQ(find("Arrow"_art)->position(), Point(440, 432));

  ASSERT_NO_FATAL_FAILURE(continueFromTheAutosave());
  // The flag comes back from the autosave, which was therefore written with the piece already
  // laid. That keeps this entry from showing balloon 65 and the arrow again, while the piece still
  // lies where it was.
  EXPECT_TRUE(world().droppedtrackpiece);
  EXPECT_EQ(balloon(), 0);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_EQ(find("trackpiece"_art)->position(), Point(480, 424));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::GlyphmoorSong));
}

}  // namespace
}  // namespace zv
