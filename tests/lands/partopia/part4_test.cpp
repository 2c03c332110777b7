/*
 * Tests the Part4 dance club around its one big change, the song being won. Before it the crowd
 * stands still to the sound of crickets and the DJ offers a battle; afterwards they dance and the
 * document lies on the floor. Some tests play the way there by touches, through line-up, card,
 * battle and back, while others set goodsong or hasdoc by hand to enter the club at a chosen point
 * of the story.
 */
#include "lands/partopia/part4_player.h"
#include "support/arrange.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

using enum InstrumentId;

const LineUp startingBand{Guitar, Piano, Sax};
constexpr Point fromTheHub{480, 560};

class DanceClub : public GameTest {
 protected:
  void visit() { enter(SceneId::Part4, fromTheHub); }

  // Stands by in the stage until the song is lost, and comes back.
  void loseTheBattle() {
    ASSERT_TRUE(until([this] { return balloon() == 373; }, 24 * 24 * 3));
    closeBalloon();
    ASSERT_TRUE(until([this] { return world().scene == SceneId::Part4; }));
  }

  // True when all five clips play, so a false result means that at least one stands still, not
  // that they all do. Call it in the club, where each of them can be found.
  bool crowdDances() const {
    for (const ArtName guest : {"dj"_art, "dancer"_art, "two"_art, "partopian"_art, "happid"_art}) {
      if (!find(guest)->playing()) return false;
    }
    return true;
  }
};

TEST_F(DanceClub, TheDJAsksForTheSongOnEveryVisitAndTheQuestComesOnce) {
  for (int visits = 0; visits < 2; ++visits) {
    visit();
    EXPECT_FALSE(crowdDances());
    EXPECT_THAT(sounds(), Contains("crickets"));
    EXPECT_EQ(talkTo("dj"_art), 216);
    EXPECT_TRUE(until([this] { return find("musicinterface"_art) != nullptr; }, 2)) << "the line-up opens";
    EXPECT_TRUE(find("nmark"_art)) << "the mark stays up for the visit";
    EXPECT_THAT(world().quests, ElementsAre(QuestId::PartopiaSong));
    // The line-up is completed and its balloon heard out before the loop comes round, so the next
    // visit does not begin in the middle of it.
    ASSERT_NO_FATAL_FAILURE(pickLineUp(*this, startingBand));
    ASSERT_NO_FATAL_FAILURE(pressPlay(*this));
    frames(cardSlideFrames);
    listen();
  }
}

TEST_F(DanceClub, TheBattleBalloonWaitsForTheCardAndALossComesBackBesideTheDJ) {
  visit();
  ASSERT_EQ(talkTo("dj"_art), 216);
  // The return from the lost battle must put him back on this very spot.
  const Point stood = place();
  ASSERT_NO_FATAL_FAILURE(pickLineUp(*this, startingBand));
  ASSERT_NO_FATAL_FAILURE(pressPlay(*this));
  // Both taps fall into the card's slide, long before it is done, and the battle balloon must
  // already be up after them.
  frames(2);
  tap(playArea.centre());  // while the card still slides in
  frames();
  tap(playArea.centre());
  frames();
  ASSERT_EQ(balloon(), 218);
  ASSERT_TRUE(world().receptronup);
  // While receptronup is set this must have no effect. The same call after the wait below is the
  // one that leads to the stage.
  closeBalloon();
  EXPECT_EQ(balloon(), 218) << "closed while the card is still up";

  ASSERT_TRUE(until([this] { return !world().receptronup; }, 2 * cardSlideFrames));
  // The card going away does not start the battle by itself; he is still in the club until the
  // balloon is closed.
  EXPECT_EQ(world().scene, SceneId::Part4);
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == SceneId::Test3; }, 1));
  ASSERT_NO_FATAL_FAILURE(loseTheBattle());
  EXPECT_EQ(place(), stood);
  EXPECT_EQ(world().parttries, 1);
  EXPECT_FALSE(crowdDances());
  EXPECT_THAT(sounds(), Contains("crickets"));

  // With one loss counted the DJ speaks 217 instead of 216, and opens the song screen again
  // without adding a second quest.
  EXPECT_EQ(talkTo("dj"_art), 217);
  EXPECT_TRUE(until([this] { return world().songscreenup; }, 2));
  EXPECT_THAT(world().quests, ElementsAre(QuestId::PartopiaSong));
}

TEST_F(DanceClub, TheWonSongSetsTheClubDancingAndLeavesTheDocument) {
  world().pickupreminder = true;
  visit();
  ASSERT_NO_FATAL_FAILURE(winPartopiaSong(*this, startingBand));
  EXPECT_TRUE(world().goodsong);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::PartopiaSong));
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_THAT(texts(), Contains("secret document!"));
  EXPECT_FALSE(find("Arrow"_art)) << "the arrow goes with the document";
  EXPECT_TRUE(world().Custommusic) << "the line-up plays";
  EXPECT_FALSE(find("nmark"_art));
  EXPECT_TRUE(crowdDances());
  // After the win he has other words and no longer opens the song screen.
  EXPECT_EQ(talkTo("dj"_art), 372);
  EXPECT_FALSE(world().songscreenup);
}

// The reward entry, also when the quest was never asked for and other hands are full.
TEST_F(DanceClub, TheDocumentIsLaidOnceWithItsArrowAndBalloon) {
  pickStartingLineUps(world());
  // The win is set by hand, so this is the first entry after it: it lays the document, opens
  // balloon 219, finishes the quest and sets hasdoc.
  world().goodsong = true;
  carry(ItemId::Calculator, {-40, -16});
  visit();
  EXPECT_EQ(balloon(), 219);
  EXPECT_EQ(find("doc"_art)->position(), Point(480, 400));
  const Clip* arrow = find("Arrow"_art);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->position(), Point(544, 424));
  EXPECT_EQ(arrow->rotation, 180);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::PartopiaSong));
  EXPECT_TRUE(world().hasdoc);
  // His hands were full, so the document stays on the floor and the calculator in his hands.
  EXPECT_EQ(world().inventory, ItemId::Calculator);

  // With hasdoc now set, the entry brings neither balloon nor arrow again, but still shows the
  // document that was not picked up.
  visit();
  EXPECT_EQ(balloon(), 0);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_EQ(find("doc"_art)->position(), Point(480, 400)) << "it still lies there";
}

TEST_F(DanceClub, EveryGuestSaysOneThingBeforeTheSongAndAnotherAfter) {
  struct Guest {
    ArtName who;
    int before, after;
  };
  const Guest guests[] = {
      {"security"_art, 165, 165},     {"dancer"_art, 161, 160},    {"eaternian"_art, 179, 180},
      {"happidshadow"_art, 184, 185}, {"partopian"_art, 182, 183}, {"two"_art, 162, 163},
  };
  pickStartingLineUps(world());
  // Without this the visit with the song won would open the reward balloon, which would get in the
  // way of the talks.
  world().hasdoc = true;
  for (const bool won : {false, true}) {
    world().goodsong = won;
    visit();
    for (const Guest& guest : guests) {
      EXPECT_EQ(talkTo(guest.who), won ? guest.after : guest.before) << guest.who.text;
    }
  }
}

TEST_F(DanceClub, TheLabelShowsTheBalanceOfTheEntry) {
  world().dacos = -12;
  visit();
  EXPECT_THAT(texts(), Contains("dacos = -12"));
}

TEST_F(DanceClub, ComingInFromTheHubDoesNotLeaveAgain) {
  visit();
  frames(3);
  EXPECT_EQ(switches(), 1);
  EXPECT_EQ(place(), fromTheHub);
}

}  // namespace
}  // namespace zv
