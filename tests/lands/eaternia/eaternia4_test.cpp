/*
 * Follows the singer's hall from arrival to the way down into the pit. The player cannot walk
 * until an arrival sequence has run, so most tests begin with comeDown, which enters and waits it
 * out. The singer's talk opens the song screen, a won song makes her or him throw the chalice, and
 * tossedchalice stays set until it lands, so that leaving or reloading starts the throw over. The
 * pit edge depends on fixedoven: it explains itself while the oven is broken and lets him jump
 * once it works.
 */
#include "lands/eaternia/eaternia4.h"

#include "drive/thumb.h"
#include "lands/eaternia/singer_player.h"
#include "shell/yard.h"
#include "support/arrange.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

// The line-up played in the song tests, which call pickStartingLineUps first.
const LineUp startingBand{Guitar, Piano, Sax};

class SingersHall : public GameTest {
 protected:
  void comeDown() {
    enter(Eaternia4, eaternia4::arrivals[0]);
    comeIntoTheHall(*this);
  }
};

TEST_F(SingersHall, HeShrinksInTwoPicturesOrRisesOutOfThePitAndWalksOnFromBesideTheSinger) {
  enter(Eaternia4, eaternia4::arrivals[0]);
  // The sequence is timed to the frame: the first picture lasts through frame 11 and is gone in
  // frame 12, and he can walk from frame 24 on.
  frames(11);
  EXPECT_TRUE(find("eaternia4bg1"_art));
  frames();
  EXPECT_FALSE(find("eaternia4bg1"_art));
  EXPECT_TRUE(find("guy2"_art));
  frames(11);
  EXPECT_FALSE(walkScene().walking());
  frames();
  EXPECT_TRUE(walkScene().walking());
  EXPECT_EQ(place(), eaternia4::start);

  // This flag selects the rise out of the pit, which takes 35 frames. He ends at the same start
  // although the entry point given is {0, 0}.
  world().fromtbp = true;
  enter(Eaternia4, {0, 0});
  frames(34);
  EXPECT_TRUE(find("microshadow"_art));
  EXPECT_FALSE(walkScene().walking());
  frames();
  EXPECT_TRUE(walkScene().walking());
  EXPECT_FALSE(find("microguy"_art));
  EXPECT_EQ(place(), eaternia4::start);
}

TEST_F(SingersHall, TwoHalfStepsUpFromTheStartLeadBackToTheCafe) {
  comeDown();
  const Exit& top = walkScene().exits().front();
  EXPECT_EQ(top.to, Eaternia5);
  EXPECT_EQ(top.entry, Point(480, 560));
  const int before = switches();
  steer({0, -1}, 1);
  // Standing on y 80 does not leave yet; the next step up crosses the line and switches the scene.
  EXPECT_EQ(place(), Point(480, 80));
  EXPECT_EQ(switches(), before);
  steer({0, -1}, 1);
  EXPECT_EQ(switches(), before + 1);
}

TEST_F(SingersHall, TheFirstTalkAsksForTheSongOnceEvenDiagonallyAndLaterTalksAskAgain) {
  comeDown();
  for (int frame = 0; frame < 20 && balloon() == 0; ++frame) steer({1, 1}, 1);
  EXPECT_EQ(listen(), 222);
  EXPECT_TRUE(world().eatsong);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::EaterniaSong));
  // The song screen opens one frame after the balloon has closed.
  frames();
  EXPECT_TRUE(world().songscreenup);
  EXPECT_EQ(balloon(), 0);

  // Puts the song screen away, so the second visit starts like a normal one.
  world().songscreenup = false;
  comeDown();
  EXPECT_EQ(talkTo("microeat"_art), 223);
}

// A step that meets the singer and crosses the top line at once must let his words be read.
TEST_F(SingersHall, NoStepLeavesInTheFrameInWhichABalloonOpens) {
  bool tried = false;
  // Whether the singer is met on the very step over the line depends on where he starts, so seven
  // starts from 488 to 512 are tried until one fits.
  for (double x = 488; x <= 512 && !tried; x += 4) {
    comeDown();
    ASSERT_EQ(walkTo({x, 84}), Stopped::Arrived);
    // The local name hides the method, hence the this-> here and below.
    const int switches = this->switches();
    steer({1, -1}, 1);
    // Met on the first step, which is too early, or below not met on the second either: this start
    // does not show the case, so the next is tried.
    if (balloon() != 0) continue;
    steer({1, -1}, 1);
    if (balloon() == 0) continue;
    tried = true;
    // He is over the line, yet no switch has happened, because the balloon opened in the same
    // frame.
    EXPECT_LT(place().y, 80);
    EXPECT_EQ(this->switches(), switches);
    EXPECT_EQ(listen(), 222);
    frames();
    EXPECT_TRUE(world().songscreenup);
  }
  // Without this the test would pass even if no start had reached the case.
  EXPECT_TRUE(tried) << "no start meets the singer on the step over the line";
}

TEST_F(SingersHall, AWonSongEndsInAThrowThatStartsAgainIfHeLeavesBeforeItLands) {
  pickStartingLineUps(world());
  comeDown();
  ASSERT_NO_FATAL_FAILURE(winTheEaterniaSong(*this, startingBand));
  EXPECT_TRUE(world().eaterniansongwin);
  EXPECT_TRUE(world().Custommusic);
  ASSERT_NO_FATAL_FAILURE(comeIntoTheHall(*this));
  const Clip* chalice = find("microchalice"_art);
  ASSERT_TRUE(chalice);
  EXPECT_EQ(chalice->position(), Point(531, 89));
  EXPECT_EQ(std::ranges::count(sounds(), "outofair"), 2);

  frames(3);
  // Three frames into the throw the chalice has moved from (531, 89), so the return to that point
  // below means a fresh start.
  EXPECT_EQ(chalice->position(), Point(528, 104));
  const int before = switches();
  steer({0, -1}, 2);
  EXPECT_EQ(switches(), before + 1);
  // Still set, because the chalice had not landed when he left.
  EXPECT_TRUE(world().tossedchalice);
  comeDown();
  // Looked up again, since the earlier pointer belongs to the scene he left.
  EXPECT_EQ(find("microchalice"_art)->position(), Point(531, 89));
  ASSERT_NO_FATAL_FAILURE(watchTheThrow(*this));
  EXPECT_FALSE(world().tossedchalice);
  EXPECT_FALSE(find("microchalice"_art));
  EXPECT_FALSE(find("nmark"_art));
  EXPECT_EQ(talkTo("microeat"_art), 363);
  frames();
  EXPECT_FALSE(world().songscreenup);
}

// The throw is part of the hall's saved state, so a game killed while the chalice flies shows it again.
TEST_F(SingersHall, KilledBeforeTheChaliceLandsHeSeesTheThrowAgainFromTheAutosave) {
  pickStartingLineUps(world());
  comeDown();
  ASSERT_NO_FATAL_FAILURE(winTheEaterniaSong(*this, startingBand));
  ASSERT_NO_FATAL_FAILURE(comeIntoTheHall(*this));
  ASSERT_TRUE(find("microchalice"_art));

  // The running game is thrown away here, so the throw can come back only from the autosave.
  relaunch();
  ASSERT_TRUE(until([this] { return find("introbg"_art) != nullptr; }));
  tap({480, 80});
  frames();
  ASSERT_TRUE(find("_autosave"_art));
  tapOn(*find("_autosave"_art));
  ASSERT_TRUE(until([this] { return world().scene == Eaternia4; }));
  ASSERT_NO_FATAL_FAILURE(comeIntoTheHall(*this));
  EXPECT_TRUE(world().tossedchalice);
  ASSERT_NO_FATAL_FAILURE(watchTheThrow(*this));
  EXPECT_FALSE(world().tossedchalice);
  EXPECT_FALSE(find("microchalice"_art));
}

TEST_F(SingersHall, UntilTheOvenWorksThePitEdgeExplainsOnceAVisit) {
  comeDown();
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_EQ(talkTo("eaternia4spc"_art), 221);
  EXPECT_FALSE(find("qmark"_art));
  // Steps away first, so that the second approach is a new contact. It ends in Arrived and not in
  // a balloon, as the edge has spoken once this visit.
  walkTo({480, 300});
  EXPECT_EQ(walkOnto("eaternia4spc"_art), Stopped::Arrived);

  comeDown();
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_EQ(talkTo("eaternia4spc"_art), 221);
  // Two talks on two visits leave a single entry in the quest list.
  EXPECT_THAT(world().quests, ElementsAre(QuestId::FixOven));
}

// The oven is mended with a wrench from Feard.
TEST_F(SingersHall, OnceTheOvenWorksThePitEdgeLeadsDownWithWhatHeCarries) {
  world().fixedoven = true;
  carry(ItemId::Calculator, {16, -16});
  comeDown();
  const Clip& calculator = *world().carriedClip();
  // He is small in this hall, and the carried clip hangs on no parent, so it is not shown while
  // the inventory still holds it.
  EXPECT_FALSE(calculator.parent());
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_FALSE(find("qmark"_art));
  // Taps 8 points right of and 8 below his carry offset, about where the item would be. A hidden
  // item must not be dropped by that.
  tap(place() + Point{24, -8});
  EXPECT_EQ(world().inventory, ItemId::Calculator);

  ASSERT_NO_FATAL_FAILURE(jumpIntoThePit(*this));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::FixOven));
  EXPECT_EQ(world().inventory, ItemId::Calculator);
  // The offset in his hand must come through the hall unchanged as well.
  EXPECT_EQ(world().carryOffset(), Point(16, -16));
}

}  // namespace
}  // namespace zv
