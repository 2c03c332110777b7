/*
 * Plays the square Alph2 through both of its states, before and after wonnumsong, and through the
 * blueprint puzzle to the chalice. Before the song, "h" has to speak first in each visit, and then
 * the statue and the blocks answer. After it, "h" asks for the piece, takes it from the player's
 * hands and sends him into Statuegame, which returns him to the point he left. A solved puzzle
 * puts the chalice in the square until it is taken. The tests set the flags before entering,
 * because the scene is laid out on entry.
 */
#include "lands/glyphmoor/alph2.h"
#include "lands/glyphmoor/square_player.h"
#include "shell/chalices.h"

namespace zv {
namespace {

constexpr Point fromTheGate{880, 320};
constexpr int chaliceHint = 101;

class Square : public GameTest {
 protected:
  // Blocks are counted from 0 to 3, and an answer of 0 means that no balloon came up.
  int blockSays(std::size_t which) { return talkTo("alph2block"_art, which); }
};

TEST_F(Square, BeforeNumericaHSpeaksFirstAndOnlyThenTheStatueAndTheBlocks) {
  enter(SceneId::Alph2, fromTheGate);
  EXPECT_LT(walkScene().dood.scaleX, 0);  // he comes in facing the square
  EXPECT_EQ(talkTo("alph2broken"_art), 0);
  EXPECT_EQ(blockSays(1), 0);
  EXPECT_TRUE(find("qmark"_art));

  EXPECT_EQ(talkTo("h"_art), 55);
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_THAT(world().quests, Not(Contains(QuestId::RestoreStatue)));
  EXPECT_EQ(talkTo("alph2broken"_art), 54);
  EXPECT_THAT(world().quests, Contains(QuestId::RestoreStatue));
  // The words do not follow the order of the blocks: block 2 says 59 and block 3 says 58.
  for (const auto& [block, words] : {std::pair{0, 56}, {1, 57}, {2, 59}, {3, 58}})
    EXPECT_EQ(blockSays(block), words);
  EXPECT_EQ(talkTo("_o"_art), 141);
  EXPECT_EQ(talkTo("h"_art), 0);  // once a visit

  // A new visit has to start with H again.
  enter(SceneId::Alph2, fromTheGate);
  EXPECT_EQ(blockSays(0), 0);
}

TEST_F(Square, AfterNumericaHAsksForThePieceAndNobodyElseSpeaksOfIt) {
  world().wonnumsong = true;
  enter(SceneId::Alph2, fromTheGate);
  EXPECT_EQ(talkTo("h"_art), 390);
  EXPECT_THAT(world().quests, Contains(QuestId::RestoreStatue));
  EXPECT_EQ(talkTo("alph2broken"_art), 0);
  EXPECT_EQ(blockSays(2), 0);
  EXPECT_EQ(talkTo("_o"_art), 419);
}

// The piece comes from One's hall in Numerica and is put in his hands here; from the hand-over on, touches
// do it all.
TEST_F(Square, HTakesThePieceTheStatueIsPutTogetherAndTheChaliceIsTaken) {
  world().wonnumsong = true;
  // The 108 is there to outlast the chalice: taking it must strike out only the hint 101.
  world().oraclespeech = {108, chaliceHint};
  carry(ItemId::StatuePiece, {16, -16});
  enter(SceneId::Alph2, {480, 560});
  handHThePiece(*this);
  EXPECT_EQ(world().inventory, ItemId::None);
  EXPECT_TRUE(world().gavepiece);
  EXPECT_THAT(world().quests, Not(Contains(QuestId::RestoreStatue)));
  // Read before the puzzle is played, to compare with where the player stands once it is solved.
  const Point handedOver = world().returnPoint();

  solveBlueprint(*this);
  EXPECT_EQ(place(), handedOver);
  EXPECT_TRUE(world().wonstatue);
  EXPECT_TRUE(find("bigchaliceup"_art));
  EXPECT_FALSE(find("alph2broken"_art));
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_THAT(world().completedquests, Contains(QuestId::RestoreStatue));
  EXPECT_THAT(world().completedgames, Contains(MinigameId::Blueprint));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_EQ(talkTo("h"_art), 391);

  takeGlyphmoorChalice(*this);
  EXPECT_TRUE(world().hasalphchalice);
  EXPECT_THAT(world().Chalicename, Contains(chaliceInfo(Land::Glyphmoor).name));
  EXPECT_THAT(world().oraclespeech, ElementsAre(108));
  EXPECT_THAT(texts(), Contains("Glyphmoor Chalice"));
  EXPECT_FALSE(find("Arrow"_art));

  // Leaves and comes in anew, since a chalice or a fanfare that wrongly came back would show only
  // on a fresh entry.
  crossSquareTo(*this, SceneId::Alph3);
  enter(SceneId::Alph2, {480, 560});
  EXPECT_FALSE(find("alphchalice"_art));
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
}

TEST_F(Square, EveryEntryWhileTheChaliceLiesHereSettlesTheQuestOnce) {
  world().wonstatue = world().gavepiece = world().wonnumsong = true;
  world().quests = {QuestId::RestoreStatue};
  // The first entry moves the quest to the completed ones and shows the fanfare. The second finds
  // it there already, so both counts stay at 1 and the fanfare stays away.
  for (int visit = 0; visit < 2; ++visit) {
    enter(SceneId::Alph2, {136, 216});
    EXPECT_TRUE(find("alphchalice"_art));
    EXPECT_TRUE(find("Arrow"_art));
    EXPECT_EQ(std::ranges::count(world().completedquests, QuestId::RestoreStatue), 1);
    EXPECT_THAT(world().quests, IsEmpty());
    EXPECT_EQ(std::ranges::count(world().completedgames, MinigameId::Blueprint), 1);
    EXPECT_EQ(std::ranges::count(texts(), "MINIGAME UNLOCKED") > 0, visit == 0);
  }
}

TEST_F(Square, ThePieceCarriedAheadIsHandedOverByTouchingHWithIt) {
  world().wonnumsong = true;
  carry(ItemId::StatuePiece, {-12, -64});
  enter(SceneId::Alph2, {760, 296});
  press({760, 150});  // straight up, with the piece ahead
  EXPECT_TRUE(until([&] { return balloon() != 0; }, 48));
  release();
  EXPECT_EQ(balloon(), 393);
  // With y growing downwards, his top edge is still below H's bottom edge, so it was the piece
  // that touched H and not the player.
  EXPECT_GT(walkScene().dood.bounds().top, find("h"_art)->bounds().bottom);
  EXPECT_EQ(world().inventory, ItemId::None);
}

TEST_F(Square, APuzzleLeftByItsCrossIsOfferedAgainByH) {
  world().wonnumsong = world().gavepiece = true;
  enter(SceneId::Alph2, fromTheGate);
  // With the piece given and the statue not yet won, H says 392 and the puzzle opens in the next
  // frame.
  EXPECT_EQ(talkTo("h"_art), 392);
  frames();
  ASSERT_EQ(world().scene, SceneId::Statuegame);
  const Point left = world().returnPoint();

  BlueprintHand hand(*this, 3, 0, 0);
  hand.closeOpening();
  hand.pressExit();
  frames(2);
  ASSERT_EQ(world().scene, SceneId::Alph2);
  EXPECT_EQ(place(), left);
  EXPECT_FALSE(world().wonstatue);
  EXPECT_EQ(talkTo("h"_art), 392);
}

TEST_F(Square, NobodyArrivesInAWayOutAndWhoeverComesInRightOfTheMiddleFacesLeft) {
  for (const Point arrival : alph2::arrivals) {
    enter(SceneId::Alph2, arrival);
    // Counted after the entry, so that only a switch made by standing at the arrival point can
    // raise it.
    const int switches = this->switches();
    frames(3);
    EXPECT_EQ(this->switches(), switches) << arrival;
    EXPECT_EQ(place(), arrival);
    // An arrival at 880 is mirrored to face left. One at exactly 480 is not, as the middle does
    // not count as right of it.
    EXPECT_EQ(walkScene().dood.scaleX<0, arrival.x> 480) << arrival;
  }
}

TEST_F(Square, TheThreeWaysOutLeadOnAndTheSquareIsComeBackTo) {
  for (const SceneId next : {SceneId::Alph1, SceneId::Aframe, SceneId::Alph3}) {
    // Starts again from the same point each time, because the walk before has ended in another
    // scene.
    enter(SceneId::Alph2, {480, 560});
    crossSquareTo(*this, next);
  }
}

}  // namespace
}  // namespace zv
