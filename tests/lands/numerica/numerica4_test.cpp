/*
 * Follows the story of One's hall: the heart is given back, a song battle is offered, fought and
 * lost or won, and a statue piece is laid on the floor as the reward. Flags in the world decide
 * One's mood, his words and the music, so a test sets them before it enters. Battles leave the
 * hall for the stage and return to it, which the tests play through by touches. The rest covers
 * the hall's music, its door, its rising embers and the outlines of One's pictures.
 */
#include "lands/numerica/numerica4.h"

#include "drive/thumb.h"
#include "support/arrange.h"
#include "support/battler.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

// The first band goes into the battle that is to be lost. The second swaps Sax for Voice and goes
// into the one to be won.
const LineUp startingBand{Guitar, Piano, Sax};
const LineUp bestBand{Guitar, Piano, Voice};
constexpr Point fromTheMirrorHall = numerica4::arrivals[0];
constexpr Point besideOne{400, 456};

class OnesHall : public GameTest {
 protected:
  OnesHall() {
    pickStartingLineUps(world());
    // Voice is not among the starting instruments used above, so it is granted here; the better
    // band could not be picked without it.
    world().Instrument(Voice);
  }

  void visit() { enter(Numerica4, fromTheMirrorHall); }

  // The mood that he shows, whichever it is.
  ArtName one() const {
    for (const ArtName mood : {"_1sad"_art, "_1"_art, "_1happy"_art}) {
      if (find(mood)) return mood;
    }
    return "_1"_art;
  }

  // From the offer that has just opened, through the stage and back. True for a win.
  bool battle(const LineUp& band) { return battleFromOffer(*this, band, Numerica4); }
};

TEST_F(OnesHall, OneSaysWhatTheStoryHasCome) {
  struct Row {
    const char* state;
    bool gaveheart, won;
    int numtries;
    ArtName mood;
    int says;
    bool mark;
  };
  const Row rows[] = {
      {"heart not given", false, false, 0, "_1sad"_art, 307, true},
      {"heart given, battle lost", true, false, 2, "_1"_art, 369, true},
      {"heart given, no battle yet", true, false, 0, "_1"_art, 369, true},
      {"song won", true, true, 1, "_1happy"_art, 279, false},
  };
  world().droppedchunk = true;  // the floor reward has its own test
  for (const Row& row : rows) {
    world().gaveheart = row.gaveheart;
    world().wonnumsong = row.won;
    world().numtries = row.numtries;
    // The offer switches this flag on, so it is cleared for each row; otherwise a row without an
    // offer could pass on the value of an earlier one.
    world().songscreen = false;
    visit();
    EXPECT_TRUE(find(row.mood)) << row.state;
    EXPECT_EQ(find("nmark"_art) != nullptr, row.mark) << row.state;
    EXPECT_EQ(walkOnto(row.mood), Stopped::Balloon) << row.state;
    EXPECT_EQ(balloon(), row.says) << row.state;
    EXPECT_EQ(world().songscreen, row.says == 369) << row.state << ": the offer";
    // The offer is left out of the check below, since it opens the song screen instead of being a
    // plain word said once a visit.
    if (row.says == 369) continue;
    // Once a visit: he blocks like a wall after that.
    closeBalloon();
    EXPECT_EQ(walkOnto(row.mood), Stopped::Arrived) << row.state;
    EXPECT_EQ(balloon(), 0) << row.state;
  }
}

TEST_F(OnesHall, AnotherItemIsNoHeartAndOnlyThePlayersTouchSpeaks) {
  carry(ItemId::Calculator, {-40, -16});
  visit();
  // Held out ahead of him, the calculator stops against One, and so does he, without a word.
  ASSERT_EQ(walkTo({600, 456}), Stopped::Arrived);
  // Walking left with the calculator 40 ahead, he is stopped by it before he gets to One. The
  // check below asks for more than 513 + 16 = 529, where the figure has not yet touched him.
  steer({-1, 0}, 24);
  EXPECT_EQ(balloon(), 0);
  EXPECT_GT(place().x, 513 + 16) << "the figure never reached him";
  EXPECT_EQ(talkTo("_1sad"_art), 307) << "walking round, the figure does";
  EXPECT_EQ(world().inventory, ItemId::Calculator);
  EXPECT_FALSE(world().gaveheart);
}

TEST_F(OnesHall, TheHeartGoesBackInByTheFigureOrByItselfAndTheFirstOfferOpens) {
  // He walks left from x 600. A heart at -40 is ahead of him, near 560, and meets One first; one
  // at +40 trails near 640, so the figure itself makes the touch. Both ways must hand it over.
  for (const Point held : {Point{-40, -16}, Point{40, 0}}) {
    // The world starts afresh for each pass, since the first one has already given the heart and
    // completed its quest.
    world().init();
    world().addQuest(QuestId::DeliverHeart);
    carry(ItemId::Heart, held);
    visit();
    frames(2);
    EXPECT_THAT(sounds(), Contains("audio/numericatheme.mp3"));
    // From his right, so that the heart held out to the right reaches him before the figure does.
    ASSERT_EQ(walkTo({600, 456}), Stopped::Arrived);
    steer({-1, 0}, 24);
    ASSERT_EQ(balloon(), 276) << "held at " << held;
    EXPECT_TRUE(world().gaveheart);
    EXPECT_EQ(world().inventory, ItemId::None);
    EXPECT_FALSE(world().carriedClip());
    EXPECT_THAT(world().completedquests, ElementsAre(QuestId::DeliverHeart));
    EXPECT_THAT(world().quests, ElementsAre(QuestId::NumericaSong));
    EXPECT_TRUE(find("_1"_art)) << "his heart is back in its hatch";
    EXPECT_FALSE(find("_1sad"_art));
    EXPECT_THAT(sounds(), Not(Contains("audio/numericatheme.mp3"))) << "the hall falls quiet for the offer";
  }
}

TEST_F(OnesHall, ALostBattleComesBackWhereItBeganAndOneOffersItAgain) {
  carry(ItemId::Heart, {-40, -16});
  visit();
  ASSERT_EQ(walkTo(besideOne), Stopped::Arrived);
  steer({1, 0}, 8);
  ASSERT_EQ(balloon(), 276);
  // Noted before the battle begins, because the return from the stage must put him on this very
  // spot.
  const Point stood = place();
  closeBalloon();
  // A fatal failure inside a helper ends just that helper; the wrapper makes it end the test as
  // well, before touches go to a screen that is not there.
  ASSERT_NO_FATAL_FAILURE(pickLineUp(*this, startingBand));
  ASSERT_NO_FATAL_FAILURE(pressPlay(*this));
  frames(cardSlideFrames);
  tap(playArea.centre());
  ASSERT_TRUE(until([this] { return balloon() == 282; }, cardSlideFrames));
  EXPECT_EQ(world().scene, Numerica4) << "the battle balloon is read in the hall";
  // The interface must have slid away before the balloon is closed; the change to the stage is
  // then expected within 2 frames.
  ASSERT_TRUE(until([this] { return !world().receptronup; }, 2 * cardSlideFrames));
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == Test6; }, 2));

  ASSERT_TRUE(until([this] { return balloon() == 378; }, 24 * 24 * 4));
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == Numerica4; }, 10));
  EXPECT_EQ(place(), stood);
  EXPECT_EQ(world().numtries, 1);
  EXPECT_FALSE(world().wonnumsong);
  EXPECT_THAT(sounds(), Contains("audio/numericatheme.mp3")) << "the stage's silence ends";
  EXPECT_EQ(talkTo("_1"_art), 369);
  EXPECT_TRUE(until([this] { return find("musicinterface"_art) != nullptr; }, 2));
}

TEST_F(OnesHall, TheWonSongLaysTheStatuePieceOnceAndTheHallPlaysTheBand) {
  world().pickupreminder = true;
  world().addQuest(QuestId::DeliverHeart);
  carry(ItemId::Heart, {-40, -16});
  visit();
  ASSERT_EQ(walkOnto("_1sad"_art), Stopped::Balloon);
  bool won = false;
  // A battle may be lost even with this band, so five attempts are allowed. The first offer came
  // from handing over the heart; each later one needs another touch, by which time One shows his
  // middle mood.
  for (int attempt = 0; attempt < 5 && !won; ++attempt) {
    if (attempt > 0) {
      ASSERT_EQ(walkOnto("_1"_art), Stopped::Balloon);
    }
    won = battle(bestBand);
  }
  ASSERT_TRUE(won);
  EXPECT_TRUE(world().wonnumsong);
  EXPECT_EQ(balloon(), 278);
  EXPECT_TRUE(world().droppedchunk);
  // The newest completed quest stands first: the heart was delivered before the song was won, yet
  // it is listed after it.
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::NumericaSong, QuestId::DeliverHeart));
  EXPECT_THAT(world().quests, IsEmpty());
  const Clip* piece = find("chunk"_art);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->position(), Point(360, 432));
  const Clip* arrow = find("Arrow"_art);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->position(), Point(424, 456));
  EXPECT_EQ(arrow->rotation, 180);
  EXPECT_FALSE(find("nmark"_art));
  EXPECT_TRUE(find("_1happy"_art));
  frames(3);
  // The hall plays a ground loop and one part for each instrument of the winning band, so the
  // parts heard here depend on the band picked above.
  for (const char* part : {"testloop6", "guitar6", "piano6", "voice6"}) EXPECT_THAT(sounds(), Contains(part));
  closeBalloon();

  EXPECT_EQ(walkOnto("chunk"_art), Stopped::Arrived);
  EXPECT_EQ(world().inventory, ItemId::StatuePiece);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_THAT(texts(), Contains("statue piece!"));
  EXPECT_EQ(talkTo("_1happy"_art), 279);

  // The piece has been picked up by now, so a new visit must neither lay another nor bring back
  // its words and arrow.
  visit();
  EXPECT_EQ(balloon(), 0) << "the piece is laid once a game";
  EXPECT_FALSE(find("Arrow"_art));
}

TEST_F(OnesHall, ThePieceLeftOnTheFloorIsAnOrdinaryItemOnLaterVisits) {
  // The flag for the laid piece is left unset, so the first visit lays it as if the song had just
  // been won, with no battle to play.
  world().gaveheart = world().wonnumsong = true;
  carry(ItemId::Calculator, {-40, -16});
  visit();
  EXPECT_EQ(listen(), 278);
  EXPECT_EQ(world().inventory, ItemId::Calculator) << "other hands stay full";
  visit();
  EXPECT_EQ(balloon(), 0);
  EXPECT_FALSE(find("Arrow"_art));
  ASSERT_TRUE(find("chunk"_art));
  EXPECT_EQ(find("chunk"_art)->position(), Point(360, 432));
}

TEST_F(OnesHall, ALoadAfterTheWinStopsTheBandEvenBeforeItsBankHasCome) {
  world().gaveheart = world().wonnumsong = world().droppedchunk = true;
  visit();
  ASSERT_TRUE(world().Custommusic);
  // The load is asked for before any frame has run since the entry, so the band's sounds may still
  // be on their way. The 24 frames after it give them time to arrive, and they must stay silent.
  world().loadscene = Home;
  world().loadscenekill = true;
  frames();
  EXPECT_EQ(world().scene, Home);
  EXPECT_FALSE(world().Custommusic);
  frames(24);
  EXPECT_THAT(sounds(), Contains("audio/homezone.mp3"));
  EXPECT_THAT(sounds(), Not(Contains("testloop6")));
}

TEST_F(OnesHall, TheLandsTrackPlaysOnAndTheNorthDoorIsStrictlyBeyondTheEntry) {
  visit();
  frames(24);
  EXPECT_THAT(sounds(), Contains("audio/numericatheme.mp3"));
  visit();
  // A track started again by the second entry would be near its beginning, so a position beyond
  // 900 shows that it was left running.
  EXPECT_GT(world().gamemusic.position(), 900) << "the track went on";
  frames(3);
  // Three frames at the entry point leave him in the hall: standing on the door's edge is not
  // enough. The single step up below then changes the scene.
  EXPECT_EQ(place(), fromTheMirrorHall);
  const Exit& north = walkScene().exits().front();
  EXPECT_EQ(north.to, Numerica3);
  EXPECT_EQ(north.entry, Point(480, 560));
  const int before = switches();
  steer({0, -1}, 1);
  EXPECT_EQ(switches(), before + 1);
}

TEST_F(OnesHall, TheEmbersRiseOnlyWhileHeMayWalk) {
  visit();
  const auto heights = [this] {
    std::vector<double> ys;
    for (const Clip* ember : findAll("n4slide"_art)) ys.push_back(ember->y);
    return ys;
  };
  const std::vector<double> before = heights();
  ASSERT_EQ(before.size(), 4);
  for (const double y : before) EXPECT_EQ(static_cast<int>(y) % 8, 0);
  frames();
  const std::vector<double> after = heights();
  // The first ember rises 4 a frame and returns to 528 once it is above -40: from -36 it reaches
  // -40 and stays, from -40 it would reach -44 and wraps. The third rises 2 and returns to 232
  // once above -52.
  EXPECT_EQ(after[0], before[0] - 4 < -40 ? 528 : before[0] - 4);
  EXPECT_EQ(after[2], before[2] - 2 < -52 ? 232 : before[2] - 2);

  ASSERT_EQ(walkOnto("_1sad"_art), Stopped::Balloon);
  const std::vector<double> listening = heights();
  frames(5);
  EXPECT_EQ(heights(), listening) << "under a balloon";
  closeBalloon();
  // The balloon is closed first, so that the menu alone can be what holds the embers still.
  world().menudown = true;
  const std::vector<double> frozen = heights();
  frames(5);
  EXPECT_EQ(heights(), frozen) << "under the menu";
}

// His outline is one in all three moods, so that a change of mood beside him cannot wedge the player.
TEST_F(OnesHall, OnesMoodsCoverTheSamePixels) {
  const Frame& mid = platform().library.symbol("_1"_art).frames.front();
  for (const ArtName mood : {"_1sad"_art, "_1happy"_art}) {
    // Each pose of a mood is compared, not just its first, because the outline must also hold
    // while the picture is animated.
    for (const Frame& pose : platform().library.symbol(mood).frames) {
      EXPECT_EQ(pose.bounds, mid.bounds) << mood.text;
      EXPECT_TRUE(pose.picture->mask == mid.picture->mask) << mood.text;
    }
  }
}

}  // namespace
}  // namespace zv
