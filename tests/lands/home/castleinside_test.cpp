#include "support/game_test.h"

namespace zv {
namespace {

class CastleHall : public GameTest {
 protected:
  void arrive(Point entry = {480, 560}) { enter(SceneId::CastleInside, entry); }
  const Clip& hungryGuard() const { return *find("gaurd"_art, 0); }

  // A guard may walk on before the player reaches him, or be out of reach at the end of his beat.
  int catchGuard(std::size_t which) {
    const auto caught = [&] { return walkOnto("gaurd"_art, which) == Stopped::Balloon; };
    until(caught, 200);
    return listen();
  }
};

TEST_F(CastleHall, OneGuardAsksForFoodAndTheOtherOnlyTalks) {
  arrive();
  EXPECT_EQ(catchGuard(0), 1);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::FeedGuard));
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_EQ(catchGuard(1), 2);
}

TEST_F(CastleHall, TheFruitBuysTheHarp) {
  carry(ItemId::HappyFruit, {16, -16});
  arrive();
  EXPECT_EQ(catchGuard(0), 70);
  EXPECT_FALSE(world().carrying());
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_THAT(world().completedquests, IsEmpty());

  walkOnto("harp"_art);
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Harp));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::FeedGuard));
  EXPECT_EQ(catchGuard(0), 71);
}

// The fruit held out reaches him before the figure does: the hand-over is the same as from the figure's own.
TEST_F(CastleHall, FruitHeldOutToHimBuysTheHarpJustAsHisOwnStepDoes) {
  carry(ItemId::HappyFruit, {-40, -16});
  arrive({256, 200});
  until([this] { return hungryGuard().y == 200; });
  press({0, 200});
  until([this] { return balloon() != 0; }, 4);
  release();
  EXPECT_EQ(listen(), 70);
  EXPECT_FALSE(world().carrying());
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_THAT(world().completedquests, IsEmpty());

  walkOnto("harp"_art);
  EXPECT_TRUE(world().hasharp);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::FeedGuard));
  EXPECT_FALSE(find("Arrow"_art));
}

TEST_F(CastleHall, AGuardHeldUpJustAsHeTurnsWaitsAndThenPacesOn) {
  arrive({224, 544});
  until([this] { return hungryGuard().y == 608; });
  press({0, 544});
  frames(2);
  release();
  frames(25);
  EXPECT_EQ(hungryGuard().y, 612);

  walkTo({480, 400});
  EXPECT_TRUE(until([this] { return hungryGuard().y == 44; }));
  EXPECT_EQ(find("qmark"_art)->position(), Point(168, 12));
}

}  // namespace
}  // namespace zv
