#include "lands/relaxia/relaxia5.h"
#include "support/game_test.h"

namespace zv {
namespace {

constexpr Point inHand{0, 24};  // the carried battery, held below him
constexpr Point aboveKeeper{480, 256};
constexpr Point belowKeeper{512, 424};
constexpr Point leftOfBath{680, 384};
constexpr Point keeperMiddle{478, 344};
constexpr Point inTheBath{800, 384};

class BathKeeper : public GameTest {
 protected:
  BathKeeper() { world().musictest = true; }

  void visit(Point at = relaxia5::fromHub) {
    enter(SceneId::Relaxia5, at);
    frames();
  }
  bool openQuest(QuestId quest) const { return std::ranges::count(world().quests, quest) > 0; }
  bool doneQuest(QuestId quest) const { return std::ranges::count(world().completedquests, quest) > 0; }
  bool qmarkShows() const { return find("qmark"_art) != nullptr; }
  // Holds a finger there until a balloon opens or the scene changes, for a second at most.
  void headFor(Point point) {
    const int before = switches();
    press(point);
    until([&] { return balloon() != 0 || switches() != before; }, framesPerSecond);
    release();
  }
  // Walks from above or below until he runs into the keeper, and gives what the keeper said.
  int touchKeeper(Point from) {
    if (place() == from || walkTo(from) == Stopped::Arrived) headFor(keeperMiddle);
    return listen();
  }
};

TEST_F(BathKeeper, AskingForTheBatteryOpensTheQuestWhateverElseHeCarries) {
  for (const bool carrying : {false, true}) {
    world().init();
    world().musictest = true;
    if (carrying) carry(ItemId::Magnet, inHand);
    visit(aboveKeeper);
    EXPECT_TRUE(qmarkShows());
    EXPECT_EQ(touchKeeper(aboveKeeper), 429) << carrying;
    EXPECT_TRUE(openQuest(QuestId::BringBattery));
    EXPECT_FALSE(qmarkShows());
    EXPECT_FALSE(world().gavebattery);
    EXPECT_EQ(touchKeeper(belowKeeper), 0) << "once a visit";
  }
}

// Brought before he ever asked, the battery goes over at once and the quest is done the moment it opens.
TEST_F(BathKeeper, TheBatteryOpensTheBathAndTheNextQuest) {
  carry(ItemId::Battery, inHand);
  visit(aboveKeeper);
  EXPECT_EQ(touchKeeper(aboveKeeper), 430);
  EXPECT_TRUE(world().gavebattery);
  EXPECT_TRUE(world().talkedmud);
  EXPECT_FALSE(world().carrying());
  EXPECT_TRUE(doneQuest(QuestId::BringBattery));
  EXPECT_FALSE(openQuest(QuestId::BringBattery));
  EXPECT_TRUE(openQuest(QuestId::SearchMud));
  EXPECT_FALSE(qmarkShows());
  EXPECT_NE(find("Arrow"_art), nullptr) << "to the bath";

  // Then how the bath works, then a tip, and then he lets the player be.
  EXPECT_EQ(touchKeeper(belowKeeper), 13);
  EXPECT_EQ(touchKeeper(aboveKeeper), 349);
  EXPECT_EQ(touchKeeper(belowKeeper), 0);
}

// The battery held out in front reaches him before the player does.
TEST_F(BathKeeper, TheCarriedBatteryHandsItselfOver) {
  carry(ItemId::Battery, {0, 40});
  visit();
  ASSERT_EQ(walkTo(aboveKeeper + Point{0, -56}), Stopped::Arrived);
  headFor(keeperMiddle);
  EXPECT_EQ(balloon(), 430);
  EXPECT_TRUE(world().gavebattery);
  EXPECT_LT(place().y, 256) << "the player never touched him";
}

// The bath stops the player but not what he carries, and takes him in only while it is open.
TEST_F(BathKeeper, TheBathTakesHimInOnlyWhileItIsOpen) {
  carry(ItemId::Magnet, {40, 0});
  visit();
  ASSERT_EQ(walkTo(leftOfBath), Stopped::Arrived);
  headFor(inTheBath);
  EXPECT_EQ(world().scene, SceneId::Relaxia5);
  EXPECT_LT(place().x, relaxia5::bathPlace.x) << "the closed bath still blocks";
  EXPECT_GT(world().items.clip(ItemId::Magnet).x, relaxia5::bathPlace.x) << "the magnet goes over the rim";

  world().gavebattery = world().talkedmud = true;
  visit();
  ASSERT_EQ(walkTo(leftOfBath), Stopped::Arrived);
  headFor(inTheBath);
  ASSERT_EQ(world().scene, SceneId::Mudbath);
  const Point rim{world().dudx, world().dudy};
  EXPECT_EQ(rim.y, leftOfBath.y);
  EXPECT_LT(rim.x, relaxia5::bathPlace.x);

  // Out of the bath he stands where he went in, and can go straight back.
  closeBalloon();
  frames();
  tap({920, 20});
  frames(2);
  ASSERT_EQ(world().scene, SceneId::Relaxia5);
  EXPECT_EQ(place(), rim);
  headFor(inTheBath);
  EXPECT_EQ(world().scene, SceneId::Mudbath);
}

TEST_F(BathKeeper, TheChaliceLiesByThePathOnceTheBathIsWon) {
  world().gavebattery = world().talkedmud = world().wonmud = true;
  world().oraclespeech = {106, 108};
  visit(belowKeeper);
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_EQ(std::ranges::count(world().completedgames, MinigameId::MudBath), 1);
  EXPECT_EQ(findAll("mudpit"_art).size(), 5) << "the bath bubbles too";
  EXPECT_FALSE(qmarkShows());
  EXPECT_EQ(touchKeeper(belowKeeper), 350);

  visit();
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED"))) << "once only";
  ASSERT_EQ(walkOnto("relaxianchalice"_art), Stopped::Arrived);
  EXPECT_TRUE(world().hasrelaxianchalice);
  EXPECT_THAT(world().Chalicename, Contains("Relaxian"));
  EXPECT_THAT(world().oraclespeech, ElementsAre(108));
  EXPECT_THAT(texts(), Contains("Relaxian Chalice"));

  visit();
  EXPECT_EQ(find("relaxianchalice"_art), nullptr);
  EXPECT_EQ(touchKeeper(aboveKeeper), 60);
}

}  // namespace
}  // namespace zv
