/*
 * Tests the Part5 burger stand: the pacing host, the way into the burger toss and back, and the
 * unlocking of its replay. A toss runs in a scene of its own, and the stand settles the result
 * when he comes back, so the tests compare unlockedburgz, completedgames and the texts after a
 * quit, a loss and a win. The last test spends the winnings in the shop.
 */
#include "lands/partopia/part5.h"

#include "lands/partopia/burger_player.h"
#include "lands/partopia/shop_player.h"

namespace zv {
namespace {

constexpr Point fromTheHub{80, 344}, backFromTheToss{800, 64};

class BurgerStand : public GameTest {
 protected:
  BurgerStand() { enter(SceneId::Part5, fromTheHub); }

  // The cast is to a reference and throws in any other scene, so this is for use while the stand
  // is open.
  const Clip& host() const { return dynamic_cast<const part5&>(scene()).host(); }
  const Clip* qmark() const { return find("qmark"_art); }
  void quitAToss() {
    ASSERT_EQ(meetChappy(*this), 169);
    ASSERT_TRUE(until([&] { return world().scene == SceneId::Burgerz; }, 3));
    // The toss opens with a balloon of its own, which is heard out before the tap that quits.
    ASSERT_EQ(listen(), 175);
    tap({480, 560});
    ASSERT_TRUE(until([&] { return world().scene == SceneId::Part5; }, 3));
  }
};

TEST_F(BurgerStand, TheHostPacesUpFirstWithHisQuestionMarkAndStandsStillWhileAnyoneTalks) {
  const double start = host().y;
  frames(5);
  // Up means a smaller y: five frames at 4 points each take him 20 points from his start.
  EXPECT_EQ(host().y, start - 20);
  EXPECT_EQ(qmark()->y, host().y);

  ASSERT_EQ(talkTo("four"_art), 170);
  EXPECT_EQ(balloon(), 0);
  // talkTo() leaves no balloon open, as the line before shows, so this walks onto the guest
  // instead and keeps the talk open while the host is watched.
  ASSERT_EQ(walkOnto("techlord"_art), Stopped::Balloon);
  const double during = host().y;
  frames(30);
  EXPECT_EQ(host().y, during);
  EXPECT_EQ(qmark()->y, during);
}

TEST_F(BurgerStand, TheHappidIsTouchedThroughTheShadowAtHisFeet) {
  EXPECT_EQ(talkTo("happidshadow"_art), 166);
}

TEST_F(BurgerStand, EveryTossComesBackBesideTheStandFacingLeftAndAQuitUnlocksNothing) {
  ASSERT_NO_FATAL_FAILURE(quitAToss());
  EXPECT_EQ(place(), backFromTheToss);
  EXPECT_EQ(walkScene().dood.scaleX, -1);
  // Coming back from a quit sets the step to 1; it takes a won toss to bring it to 2.
  EXPECT_EQ(world().unlockedburgz, 1);
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  frames(3);
  EXPECT_EQ(world().scene, SceneId::Part5) << "the return lies in no exit";
}

TEST_F(BurgerStand, TheFirstReturnFromAWonTossUnlocksTheReplayOnceEvenAfterAQuit) {
  ASSERT_NO_FATAL_FAILURE(quitAToss());
  ASSERT_NO_FATAL_FAILURE(loseBurgerToss(*this));
  EXPECT_THAT(world().completedgames, Not(Contains(MinigameId::BurgerToss)));
  ASSERT_NO_FATAL_FAILURE(winBurgerToss(*this));
  EXPECT_EQ(world().unlockedburgz, 2);
  EXPECT_THAT(world().completedgames, Contains(MinigameId::BurgerToss));
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_EQ(world().AUTOSAVE.get<int>("unlockedburgz"), 2);

  // The list outlives the game; the next win only moves the step.
  world().unlockedburgz = 1;
  // No toss is played here: after the earlier win, this entry alone moves the step from 1 to 2.
  // BurgerToss is already in completedgames, so the text does not come again.
  enter(SceneId::Part5, backFromTheToss);
  EXPECT_EQ(world().unlockedburgz, 2);
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  EXPECT_NE(qmark(), nullptr);
}

// What the playthrough does here: a toss lost, then tosses won until the shop's two goods are paid for.
TEST_F(BurgerStand, TheTossPaysForTheCalculatorAndTheTrumpetByTouchesAlone) {
  // Starting from nothing, so whatever the shop is paid has to come from the tosses.
  world().dacos = 0;
  ASSERT_NO_FATAL_FAILURE(loseBurgerToss(*this));
  // The 350 has to cover both goods, as no more is earned between the two purchases.
  ASSERT_NO_FATAL_FAILURE(earnDacos(*this, 350));
  ASSERT_EQ(walkOut(SceneId::Part6), Stopped::Scene);
  ASSERT_NO_FATAL_FAILURE(buyCalculator(*this));
  ASSERT_NO_FATAL_FAILURE(buyTrumpet(*this));
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Trumpet));
  EXPECT_GE(world().dacos, 0);
}

}  // namespace
}  // namespace zv
