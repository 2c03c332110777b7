#include "lands/techville/tech7.h"

#include "lands/techville/race_plan.h"
#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

constexpr int wantsPiece = 427;
constexpr int takesPiece = 428;
constexpr int offersRace = 300;
constexpr int chaliceWon = 304;
constexpr int afterwards = 305;
constexpr int techvilleHint = 107;

class Floor4Test : public GameTest {
 protected:
  void SetUp() override { world().musictest = true; }
  void fromTheLift() { enter(Tech7, tech7::arrivals[0]); }
  void backFromTheRace() { enter(Tech7, tech7::arrivals[1]); }
  bool pieceOnBoard() const {
    const Clip* piece = find("trackpiece"_art);
    return piece && piece->position() == tech7::pieceOnBoard;
  }
};

// Not carrying the piece, or only leaving it on the floor, he asks for it: once a visit, with the question
// mark gone for that visit only.
TEST_F(Floor4Test, WithoutThePieceInHandTheLordAsksForItOnceAVisit) {
  for (const bool pieceOnTheFloor : {false, true}) {
    SCOPED_TRACE(pieceOnTheFloor);
    if (pieceOnTheFloor) world().inventoryremember.push_back({Tech7, ItemId::TrackPiece, 800, 520});
    fromTheLift();
    EXPECT_NE(find("qmark"_art), nullptr);
    EXPECT_EQ(talkTo("techlord"_art), wantsPiece);
    EXPECT_EQ(find("qmark"_art), nullptr);
    EXPECT_THAT(world().quests, ElementsAre(QuestId::BringTrack));
    EXPECT_EQ(talkTo("techlord"_art), 0);
    EXPECT_EQ(world().scene, Tech7);
  }
}

// Straight to the hand-over, without the request: the piece goes into the board, the quests move on, and
// closing the balloon starts the race.
TEST_F(Floor4Test, ThePieceInHandIsTakenAndTheRaceFollows) {
  fromTheLift();
  carry(ItemId::TrackPiece, {24, 0});
  EXPECT_EQ(walkOnto("techlord"_art), Stopped::Balloon);
  EXPECT_EQ(balloon(), takesPiece);
  EXPECT_TRUE(world().gavetrackpiece);
  EXPECT_EQ(world().inventory, ItemId::None);
  EXPECT_EQ(world().carriedClip(), nullptr);
  EXPECT_TRUE(pieceOnBoard());
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::BringTrack));
  EXPECT_THAT(world().quests, ElementsAre(QuestId::WinRace));
  closeBalloon();
  frames();
  EXPECT_EQ(world().scene, Race);
}

// After a lost or left race the piece stays in the board, and the offer starts the next one.
TEST_F(Floor4Test, BackFromALostRaceTheOfferStartsItAgain) {
  world().gavetrackpiece = true;
  backFromTheRace();
  EXPECT_TRUE(pieceOnBoard());
  EXPECT_NE(find("qmark"_art), nullptr);
  EXPECT_EQ(walkOnto("techlord"_art), Stopped::Balloon);
  EXPECT_EQ(balloon(), offersRace);
  closeBalloon();
  frames();
  EXPECT_EQ(world().scene, Race);
  EXPECT_EQ(balloon(), raceOpening);
}

// The first return after the win announces the chalice and unlocks the replay; later visits only show the
// chalice until it is taken, which neither stops him nor needs empty hands.
TEST_F(Floor4Test, AfterTheWinTheChaliceWaitsAndTheReplayOpens) {
  world().gavetrackpiece = true;
  world().wontechrace = true;
  world().oraclespeech = {100, techvilleHint};
  backFromTheRace();
  EXPECT_EQ(balloon(), chaliceWon);
  EXPECT_TRUE(world().droppedtechchalice);
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(world().completedgames, Contains(MinigameId::Race));
  EXPECT_EQ(find("qmark"_art), nullptr);
  closeBalloon();

  backFromTheRace();
  EXPECT_EQ(balloon(), 0);
  EXPECT_NE(find("Arrow"_art), nullptr);
  carry(ItemId::Census, {24, 0});
  EXPECT_EQ(walkOnto("techchalice"_art), Stopped::Arrived);
  EXPECT_TRUE(world().hastechchalice);
  EXPECT_THAT(world().Chalicename, Contains("Techville"));
  EXPECT_THAT(world().oraclespeech, ElementsAre(100));
  EXPECT_THAT(texts(), Contains("Techville Chalice"));
  EXPECT_EQ(find("Arrow"_art), nullptr);
  EXPECT_EQ(talkTo("techlord"_art), afterwards);
  EXPECT_EQ(world().scene, Tech7);
}

TEST_F(Floor4Test, TheWestEdgeLeadsToTheLiftAndSaysFromWhichFloor) {
  fromTheLift();
  walkInto({-10000, 280, 90, 330});
  EXPECT_EQ(world().fromfloor, tech7::floorNumber);
}

}  // namespace
}  // namespace zv
