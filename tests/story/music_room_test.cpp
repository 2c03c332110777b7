/*
 * Follows a player through the room of the music test and the hall of rematches: talk to the note
 * or a ruler, pick a line-up, tap through the cards, play the battle and come back. A first try is
 * led by lesson pages that a repeat must leave out, so several checks expect no balloon at a
 * moment when the first try had one. The battles are really played, either by the automatic player
 * or by a hero who gets no touches.
 */
#include "support/arrange.h"
#include "support/battler.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

// The same three in the same order as pickStartingLineUps gives every song; the rematch test
// relies on that.
const LineUp band{InstrumentId::Guitar, InstrumentId::Piano, InstrumentId::Sax};

class MusicRoomTest : public GameTest {
 protected:
  void passTheTest() {
    world().musictest = true;
    pickStartingLineUps(world());
  }
};

TEST_F(MusicRoomTest, ACandidateStartsAtTheDoorAndMayLeaveUntested) {
  enter(SceneId::TestRoom, {100, 100});
  // The place asked for was {100, 100}: an untested candidate is put at the door whatever the
  // caller says.
  EXPECT_EQ(place(), Point(784, 320));
  EXPECT_EQ(listen(), 35);
  EXPECT_EQ(walkOut(SceneId::School), Stopped::Scene);
  EXPECT_EQ(place(), Point(480, 464));
}

TEST_F(MusicRoomTest, TheFirstTryExplainsEachScreenOnceItHasArrived) {
  enter(SceneId::TestRoom, {784, 320});
  listen();
  EXPECT_EQ(talkTo("note"_art), 317);
  frames(lineUpSlideFrames - 2);
  EXPECT_EQ(balloon(), 0);
  // Together with the frames before, one more than the slide takes, so the page opens as the
  // screen comes to rest.
  frames(3);
  EXPECT_EQ(balloon(), 318);
  tapInstrument(*this, InstrumentId::Sax);  // it lies under the close button, and must not be picked
  EXPECT_EQ(balloon(), 0);
  EXPECT_FALSE(find("resetmusic"_art));

  tapInstrument(*this, InstrumentId::Sax);
  tapOn(*find("resetmusic"_art));
  EXPECT_EQ(balloon(), 0);
  pickLineUp(*this, band);
  pressPlay(*this);
  // The card is still sliding in, so this tap must do nothing; the same tap after the slide opens
  // page 319.
  tap(playArea.centre());
  EXPECT_EQ(balloon(), 0);
  frames(cardSlideFrames);
  tap(playArea.centre());
  EXPECT_EQ(listen(), 319);
  frames(cardSlideFrames);
  ASSERT_TRUE(find("receptronint"_art));

  tap({20, 620});
  EXPECT_EQ(listen(), 321);
  EXPECT_EQ(balloon(), 321) << "it closes only when the card has gone";
  frames(cardSlideFrames);
  listen();
  ASSERT_EQ(world().scene, SceneId::Test0);
  EXPECT_TRUE(playBattle(*this));
  EXPECT_EQ(balloon(), 324);
}

TEST_F(MusicRoomTest, AFailedTestLeadsStraightBackToTheLineUpWithoutLessons) {
  enter(SceneId::TestRoom, {784, 320});
  listen();
  talkTo("note"_art);
  ASSERT_NO_FATAL_FAILURE(lineUpAndStart(*this, band));
  while (world().scene == SceneId::Test0) {  // he only stands there
    // The limit of 3000 frames keeps a battle that never ends from hanging the test.
    ASSERT_TRUE(until([this] { return balloon() != 0; }, 3000));
    listen();
  }

  EXPECT_EQ(listen(), 326);
  frames(lineUpSlideFrames + 2);
  // Already one frame past the point where the first try had page 318 up, so the lesson is really
  // left out and not just late.
  EXPECT_EQ(balloon(), 0);
  pickLineUp(*this, band);
  pressPlay(*this);
  tap(playArea.centre());  // too soon
  frames(cardSlideFrames);
  EXPECT_EQ(balloon(), 0);
  tap(playArea.centre());
  // One tap leads to 321; the first try had page 319 and another card before it.
  EXPECT_EQ(balloon(), 321);
}

TEST_F(MusicRoomTest, AfterAPassTheNoteSendsHimToTheKingAndHasTheLastWord) {
  passTheTest();
  world().addQuest(QuestId::MusicTest);
  enter(SceneId::TestRoom, {784, 320});
  EXPECT_EQ(listen(), 324);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::SeeKing));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::MusicTest));
  EXPECT_EQ(talkTo("note"_art), 325);
  EXPECT_THAT(sounds(), Contains("testloop0"));

  press({950, 320});
  ASSERT_TRUE(until([this] { return balloon() != 0; }));
  release();
  EXPECT_EQ(world().scene, SceneId::TestRoom);
  EXPECT_EQ(listen(), 442);
  EXPECT_EQ(world().scene, SceneId::School);
  EXPECT_THAT(sounds(), Not(Contains("testloop0")));
}

TEST_F(MusicRoomTest, TheNoteExplainsTheRematchesOnceAVisit) {
  passTheTest();
  // The second round enters the hall anew, which must bring back both the mark and the page.
  for (int visit = 0; visit < 2; ++visit) {
    enter(SceneId::RematchHall, {784, 320});
    EXPECT_TRUE(find("qmark"_art));
    EXPECT_EQ(talkTo("note"_art), 494);
    EXPECT_FALSE(find("qmark"_art));
    EXPECT_EQ(talkTo("note"_art), 0);
  }
}

TEST_F(MusicRoomTest, EachRulerComesOnceHisSongIsWonAndOffersItAgain) {
  const struct {
    bool WorldState::*won;
    ArtName art;
    int challenge;
    int song;
  } rulers[] = {
      {&WorldState::wonhapsong, "happidking"_art, 492, 82},
      {&WorldState::isasleep, "_a"_art, 496, 98},
      {&WorldState::goodsong, "djtalk"_art, 500, 99},
      {&WorldState::eaterniansongwin, "masterchef"_art, 499, 100},
      {&WorldState::wonfeardsong, "feard"_art, 493, 101},
      {&WorldState::wonnumsong, "_1"_art, 495, 102},
      {&WorldState::wontechsong, "techlord"_art, 497, 103},
      {&WorldState::wonrelaxsong, "supremerelaxian"_art, 498, 104},
  };
  passTheTest();
  // Keeps the last song announced. The songs in the table all differ, so a ruler who announces
  // nothing leaves the number of the one before and fails the check.
  int offered = 0;
  const Subscription listening =
      world().songselect.subscribe([&](SongId song) { offered = static_cast<int>(song); });
  enter(SceneId::RematchHall, {784, 320});
  for (const auto& ruler : rulers) {
    EXPECT_FALSE(find(ruler.art));
    world().*ruler.won = true;
    // The flag is set while he is already in the hall, so he enters again for the scene to be
    // built with it.
    enter(SceneId::RematchHall, {784, 320});
    EXPECT_EQ(talkTo(ruler.art), ruler.challenge);
    EXPECT_EQ(offered, ruler.song);
  }
}

TEST_F(MusicRoomTest, ARematchComesBackToTheSameSpotAndChangesNothingOfTheStory) {
  passTheTest();
  world().wonhapsong = true;
  enter(SceneId::RematchHall, {784, 320});
  talkTo("happidking"_art);
  const Point spot = place();
  // Played in reverse order, Sax, Piano, Guitar, so that a rematch which wrote its line-up into
  // hapsongchoice would show. Whether it is won or lost makes no difference to the checks.
  ASSERT_NO_FATAL_FAILURE(lineUpAndStart(*this, {band.rbegin(), band.rend()}));
  playBattle(*this);

  ASSERT_EQ(world().scene, SceneId::RematchHall);
  EXPECT_EQ(place(), spot);
  EXPECT_EQ(world().hapsongchoice, band);
  EXPECT_EQ(world().haptries, 0);
  EXPECT_EQ(talkTo("happidking"_art), 492);
}

}  // namespace
}  // namespace zv
