/*
 * Tests the Part2 bet hall: the dacos door, the guests and the betting machine. The door tests
 * follow HoldDacos through the open and the finished quests as the door refuses or lets through.
 * The machine tests follow the place, the carried item and the autosave into the machine and back
 * out. The last test joins the two, betting until the balance meets the door's price and then
 * walking through.
 */
#include "lands/partopia/part2.h"
#include "lands/partopia/bet_player.h"

namespace zv {
namespace {

constexpr Point fromHub{880, 344};

class BetHall : public testing::Test, public Player {
 protected:
  BetHall() : Player(Session::Setup{.scenes = &hubWithNeighbours()}) { enter(SceneId::Part2, fromHub); }

  // Sets the balance before the entry, so the hall opens with it in place.
  void enterWith(int dacos) {
    world().dacos = dacos;
    enter(SceneId::Part2, fromHub);
  }
};

TEST_F(BetHall, TheDoorRefusesBelow200AndAsksAgainAtEveryStep) {
  // Together with the 200 of the next test this fixes the limit: 199 is refused and 200 passes.
  enterWith(199);
  ASSERT_EQ(walkIntoDacosDoor(*this), Stopped::Balloon);
  EXPECT_EQ(balloon(), 164);
  // The door is at the top and y grows downwards, so 80 or more means that he was held back below
  // it.
  EXPECT_GE(place().y, 80);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::HoldDacos));
  closeBalloon();
  ASSERT_EQ(walkIntoDacosDoor(*this), Stopped::Balloon);
  EXPECT_EQ(balloon(), 164);
  // Still one entry: a second refusal must not add the quest again.
  EXPECT_THAT(world().quests, ElementsAre(QuestId::HoldDacos));
  EXPECT_EQ(world().scene, SceneId::Part2);
}

TEST_F(BetHall, TheDoorLetsThrough200AndKeepsThemAll) {
  enterWith(200);
  // Set by hand so that the check below shows the door clearing it, and not merely a flag that was
  // never up.
  world().fromvipgame = true;
  ASSERT_EQ(walkIntoDacosDoor(*this), Stopped::Scene);
  EXPECT_EQ(world().scene, SceneId::Part3);
  EXPECT_EQ(world().returnPoint(), (Point{480, 560}));
  EXPECT_EQ(world().dacos, 200);
  EXPECT_FALSE(world().fromvipgame);
  // Straight into the finished quests, never the open ones.
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::HoldDacos));
}

TEST_F(BetHall, ARefusalAfterAPassOpensTheQuestAgainUntilTheNextPass) {
  enterWith(250);
  ASSERT_EQ(walkIntoDacosDoor(*this), Stopped::Scene);
  enterWith(20);  // a bad night at the coin toss behind the door
  ASSERT_EQ(walkIntoDacosDoor(*this), Stopped::Balloon);
  // After a pass and then a refusal the quest stands in both lists at once. The next pass takes it
  // out of the open ones and must not add it to the finished ones a second time.
  EXPECT_THAT(world().quests, ElementsAre(QuestId::HoldDacos));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::HoldDacos));
  closeBalloon();
  enterWith(300);
  ASSERT_EQ(walkIntoDacosDoor(*this), Stopped::Scene);
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::HoldDacos));
}

TEST_F(BetHall, EveryoneSpeaksOnceAVisit) {
  const auto talkToAll = [this] {
    return std::vector<int>{talkTo("happidshadow"_art), talkTo("feard"_art), talkTo("partopian"_art),
                            talkTo("_m"_art), talkTo("security"_art)};
  };
  EXPECT_THAT(talkToAll(), ElementsAre(156, 157, 155, 159, 165));
  EXPECT_THAT(talkToAll(), ElementsAre(0, 0, 0, 0, 0));
  ASSERT_EQ(walkOut(SceneId::Part1), Stopped::Scene);
  ASSERT_EQ(walkOut(SceneId::Part2), Stopped::Scene);
  EXPECT_THAT(talkToAll(), ElementsAre(156, 157, 155, 159, 165));
}

// He comes back beside the machine, where he stood when he touched it, still holding what he held.
TEST_F(BetHall, TheMachineTakesHimInAndGivesHimBackWhereHeStood) {
  carry(ItemId::Calculator, {20, -8});
  world().dacos = 40;
  enter(SceneId::Part2, fromHub);
  openBettingMachine(*this);
  // Taken while the machine is open, this is the spot where he must stand again afterwards.
  const Point stood = world().returnPoint();
  EXPECT_FALSE(find("calc"_art));
  // No checkpoint in the machine.
  EXPECT_EQ(world().AUTOSAVE.get<int>("scene"), static_cast<int>(SceneId::Part2));

  bet(*this, 10);
  // The bet has already been settled in the world, but the autosave keeps the 40 of the entry. The
  // new balance is in the save once he is back in the hall.
  EXPECT_EQ(world().AUTOSAVE.get<int>("dacos"), 40);
  const int balance = world().dacos;
  leaveBettingMachine(*this);
  EXPECT_EQ(place(), stood);
  // He must come back clear of the machine, or the return itself could open it again.
  EXPECT_FALSE(touching(walkScene().dood, *find("part2spc"_art)));
  EXPECT_EQ(world().inventory, ItemId::Calculator);
  EXPECT_TRUE(find("calc"_art));
  EXPECT_EQ(world().AUTOSAVE.get<int>("dacos"), balance);
  EXPECT_EQ(world().AUTOSAVE.get<int>("scene"), static_cast<int>(SceneId::Part2));
}

// The item stops against the machine like against a wall, and opens nothing.
TEST_F(BetHall, TheCarriedItemOnlyBumpsIntoTheMachine) {
  // Held 40 points to his left, the item meets the machine before he does when he walks left.
  carry(ItemId::Calculator, {-40, 0});
  const Clip& machine = *find("part2spc"_art);
  const double rightSide = machine.bounds().right;
  ASSERT_EQ(walkTo({232, 296}), Stopped::Arrived);
  press({0, 296});
  frames(12);
  release();
  frames();
  EXPECT_EQ(world().scene, SceneId::Part2);
  // He is kept more than 16 points from the machine's right side, with the item in between.
  EXPECT_GT(place().x, rightSide + 16);
}

// The story's way through: the bouncer's 10 dacos, bet up at the machine by touches alone, and out at the
// top.
TEST_F(BetHall, TheMachineEarnsTheDoor) {
  enterWith(10);
  openBettingMachine(*this);
  ASSERT_GT(betUpTo(*this, part2::doorPrice), 0);
  leaveBettingMachine(*this);
  // The label must show what the machine left him with, not the 10 that he came with.
  EXPECT_THAT(texts(), Contains("dacos = " + std::to_string(world().dacos)));
  ASSERT_EQ(walkIntoDacosDoor(*this), Stopped::Scene);
  EXPECT_EQ(world().scene, SceneId::Part3);
}

}  // namespace
}  // namespace zv
