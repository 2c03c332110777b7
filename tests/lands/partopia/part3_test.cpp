/*
 * Tests the Part3 street: the rogue who trades a chalice for the document, and the VIP door that
 * leads to the coin toss. Tests of the rogue check his balloon, the question mark and the quest
 * lists before, during and after the trade. Those that need a fresh world for each case build
 * their own Player, while the others share the fixture's. One long test plays the club's errand
 * first and carries its document over here.
 */
#include "drive/thumb.h"
#include "lands/partopia/part3_player.h"
#include "lands/partopia/part4_player.h"
#include "lands/partopia/vipgame_player.h"
#include "support/arrange.h"

namespace zv {
namespace {

constexpr Point throughTheDoor{480, 560};
constexpr Point fromTheTable{480, 432};
constexpr Point chaliceLies{664, 80};
// The arrow belongs to the chalice and keeps an offset of {-40, 24} from it, which the trade test
// uses to find it at other spots.
constexpr Point arrowLies{624, 104};

class VipStreet : public GameTest {
 protected:
  void visit(Point entry = throughTheDoor) { enter(SceneId::Part3, entry); }

  bool questionMarkShows() const { return find("qmark"_art) != nullptr; }
};

TEST_F(VipStreet, TheRogueAsksForTheDocumentAndAsksAgainOnEveryVisit) {
  for (int visits = 0; visits < 2; ++visits) {
    visit();
    EXPECT_TRUE(questionMarkShows());
    EXPECT_FALSE(find("partchalice"_art));
    EXPECT_EQ(talkTo("rogue"_art), 176);
    EXPECT_FALSE(questionMarkShows());
    // On the second visit the quest must still be listed once, although he asks again.
    EXPECT_THAT(world().quests, ElementsAre(QuestId::BringDocument));
  }
}

// From `start`, he steps the way of `direction` until something stops him.
void pushOn(Player& player, Point start, Point direction) {
  ASSERT_EQ(player.walkTo(start), Stopped::Arrived) << player.place() << " to " << start;
  Thumb thumb(player);
  // Stops at the first balloon or after 40 frames. Running out of frames is no failure here; the
  // caller's check of the balloon number catches it.
  for (int frame = 0; frame < 40 && player.balloon() == 0; ++frame) {
    // Steered anew from his current place each frame, so the direction holds while he moves.
    thumb.steer(player.place(), direction);
    player.frames();
  }
}

// Where the chalice falls depends on which way he was going when the rogue got the document.
TEST(VipStreetTrade, TheDocumentBuysTheChaliceAtOnce) {
  struct Trade {
    const char* how;
    Point start, direction;
    Point carriedAt;
    Point chalice;
  };
  const Trade trades[] = {
      {"walking across", {704, 136}, {1, 0}, {-40, 16}, chaliceLies},
      {"walking up", {800, 240}, {0, -1}, {16, 16}, chaliceLies + Point{0, 8}},
      {"with the document ahead", {696, 144}, {1, 0}, {24, -8}, chaliceLies + Point{0, 8}},
  };
  for (const Trade& trade : trades) {
    // A trade changes the world for good, so each case starts with a new Player.
    Player player;
    player.carry(ItemId::Document, trade.carriedAt);
    player.enter(SceneId::Part3, throughTheDoor);
    ASSERT_NO_FATAL_FAILURE(pushOn(player, trade.start, trade.direction)) << trade.how;
    const WorldState& world = player.world();
    EXPECT_EQ(player.balloon(), 220) << trade.how;
    EXPECT_EQ(world.inventory, ItemId::None) << "no hands hold it any more";
    EXPECT_THAT(world.inventoryremember, IsEmpty()) << "nor does the floor";
    EXPECT_THAT(world.completedquests, ElementsAre(QuestId::BringDocument));
    EXPECT_THAT(world.quests, IsEmpty()) << "the quest never opened";
    EXPECT_FALSE(player.find("qmark"_art));
    ASSERT_TRUE(player.find("partchalice"_art));
    // In the last two cases the chalice lands 8 points lower, at {664, 88}, and the arrow moves
    // along with it to {624, 112}.
    EXPECT_EQ(player.find("partchalice"_art)->position(), trade.chalice) << trade.how;
    EXPECT_EQ(player.find("Arrow"_art)->position(), trade.chalice + (arrowLies - chaliceLies)) << trade.how;
    player.closeBalloon();
    EXPECT_EQ(player.talkTo("rogue"_art), 416) << "after the trade";
  }
}

// A newcomer holds his thumb on the rogue as he comes in, and the lamps and the bin must not catch him or the
// document, which he carries below his hands, on the way.
TEST(VipStreetTrade, AThumbHeldOnTheRogueFromTheDoorReachesHim) {
  for (const Point carriedAt : {Point{16, 40}, Point{16, 16}, Point{-40, 16}}) {
    Player player;
    player.carry(ItemId::Document, carriedAt);
    player.enter(SceneId::Part3, throughTheDoor);
    // Pressed once and never moved, so his way around the obstacles comes from the game and not
    // from the test.
    player.press(player.find("rogue"_art)->bounds().centre());
    EXPECT_TRUE(player.until([&] { return player.balloon() != 0; }, 240)) << "stuck at " << player.place();
    player.release();
    EXPECT_EQ(player.balloon(), 220) << "carrying it at " << carriedAt;
  }
}

TEST_F(VipStreet, TheDroppedChaliceWaitsWhereItFellAndTakingItClearsTheHint) {
  // Puts the world in the state after a trade, without playing it. The 101 stands beside the 103
  // to show that taking the chalice removes its own hint and leaves the other.
  world().droppedrealpartchalice = true;
  world().oraclespeech = {101, 103};
  visit();
  EXPECT_FALSE(questionMarkShows());
  EXPECT_EQ(find("partchalice"_art)->position(), chaliceLies);
  EXPECT_EQ(find("Arrow"_art)->position(), arrowLies);
  EXPECT_EQ(talkTo("rogue"_art), 416);

  ASSERT_NE(walkOnto("partchalice"_art), Stopped::NoWay);
  EXPECT_TRUE(world().hasrealpartchalice);
  EXPECT_THAT(world().Chalicename, ElementsAre("Partopian"));
  EXPECT_THAT(world().oraclespeech, ElementsAre(101));
  EXPECT_THAT(texts(), Contains("Partopian Chalice"));
  EXPECT_FALSE(find("Arrow"_art));

  // On a new visit the chalice must not lie there again, while the rogue keeps to his words after
  // the trade.
  visit();
  EXPECT_FALSE(find("partchalice"_art));
  EXPECT_EQ(talkTo("rogue"_art), 416);
}

TEST_F(VipStreet, OtherHandsFullChangeNothingForTheRogue) {
  // The rogue wants the document and nothing else, so with the calculator he asks as he does for
  // empty hands, and it stays with the player.
  carry(ItemId::Calculator, {-40, 16});
  visit();
  EXPECT_EQ(talkTo("rogue"_art), 176);
  EXPECT_EQ(world().inventory, ItemId::Calculator);
  EXPECT_FALSE(world().droppedrealpartchalice);
}

TEST_F(VipStreet, TheVipDoorLeadsToTheTossOnlyOnceItsBalloonIsClosed) {
  world().dacos = 30;
  visit();
  ASSERT_EQ(walkOnto("part3spc"_art), Stopped::Balloon);
  EXPECT_EQ(balloon(), 158);
  // The touch alone must not change the scene, however long the balloon stays open; closing it is
  // what leads on.
  frames(5);
  EXPECT_EQ(world().scene, SceneId::Part3);
  closeBalloon();
  ASSERT_TRUE(until([this] { return world().scene == SceneId::Vipgame; }, 1));

  tossTheCoin(*this);
  // Kept from inside the toss, to compare with the label that the street shows on his return.
  const int afterTheBet = world().dacos;
  ASSERT_NO_FATAL_FAILURE(leaveVipGame(*this));
  EXPECT_TRUE(world().fromvipgame);
  EXPECT_EQ(place(), fromTheTable);
  EXPECT_EQ(balloon(), 407);
  EXPECT_THAT(texts(), Contains("dacos = " + std::to_string(afterTheBet)));

  // Coming back in through the bet hall's dacos door, he is greeted no more.
  closeBalloon();
  // The toss may have left too little for the dacos door, which wants 200, so the balance is set
  // by hand for the way back.
  world().dacos = 200;
  ASSERT_EQ(walkOut(SceneId::Part2), Stopped::Scene);
  ASSERT_EQ(walkOut(SceneId::Part3), Stopped::Scene);
  // The dacos door clears the flag, so this entry brings no greeting, unlike the one straight from
  // the table.
  EXPECT_FALSE(world().fromvipgame);
  frames(2);
  EXPECT_EQ(balloon(), 0);
}

// The club's errand and the street's, one after the other, by the touches that the story will use. The way
// between them, through the hub and the bet hall, is somebody else's.
TEST_F(VipStreet, TheDocumentFromTheClubBuysTheChaliceAndTheCoinTossLetsHimGo) {
  pickStartingLineUps(world());
  enter(SceneId::Part4, {480, 560});
  ASSERT_NO_FATAL_FAILURE(
      winPartopiaSong(*this, {InstrumentId::Guitar, InstrumentId::Piano, InstrumentId::Sax}));
  world().dacos = 200;
  visit();
  ASSERT_NO_FATAL_FAILURE(tradeDocumentForChalice(*this));
  // The order in this list is not the order of play: the song was won first, yet BringDocument
  // stands before it.
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::BringDocument, QuestId::PartopiaSong));
  const bool won = playOneVipRound(*this);
  EXPECT_EQ(world().scene, SceneId::Part3);
  // The whole 200 rides on the toss: a win makes it 1000, five times as much, and a loss leaves 0.
  // Either result passes, as long as it agrees with what the round reported.
  EXPECT_EQ(world().dacos, won ? 1000 : 0);
  EXPECT_TRUE(walkScene().walking());
}

TEST_F(VipStreet, ComingInAtTheBottomDoesNotLeaveAgain) {
  visit();
  frames(3);
  // The one switch is the visit itself, so standing at the entrance has not led him out again.
  EXPECT_EQ(switches(), 1);
  EXPECT_EQ(place(), throughTheDoor);
  EXPECT_EQ(balloon(), 0);
}

}  // namespace
}  // namespace zv
