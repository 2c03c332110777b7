/*
 * Plays the shop by touches with an arranged balance, then checks what a purchase does to the
 * balance, the panel, the floor and the player's things. A test enters the scene with its dacos,
 * buys through the shared openShop and pressBuy, and reads the result from world(), texts() and
 * the clips on show. Since a purchase closes the panel, the next one has to open it again.
 */
#include "lands/partopia/part6.h"

#include "lands/partopia/shop_player.h"

namespace zv {
namespace {

constexpr Point fromTheStand{480, 560};
constexpr Point calculatorLies{456, 360}, besideTheShards{552, 360};

class Shop : public GameTest {
 protected:
  Shop() { enterWith(0); }

  // The balance is arranged; earning it is the burger toss's business.
  void enterWith(int dacos) {
    // Set ahead of enter, so that the scene starts with this balance. The constructor has already
    // entered once with 0, and a test that wants more simply enters again.
    world().dacos = dacos;
    enter(SceneId::Part6, fromTheStand);
  }
  bool panelOpen() const { return scene().panelOpen(); }
  int count(const std::string& text) const { return static_cast<int>(std::ranges::count(texts(), text)); }
  // A failed ASSERT returns only from the function it stands in, so each helper call is wrapped:
  // otherwise the button would be sought in a panel that never opened.
  void buy(ArtName button) {
    ASSERT_NO_FATAL_FAILURE(openShop(*this));
    ASSERT_NO_FATAL_FAILURE(pressBuy(*this, button));
  }
};

TEST_F(Shop, TooFewDacosOnlyRefuseAndSayItOnceWhileTheWordsStillShow) {
  enterWith(99);
  ASSERT_NO_FATAL_FAILURE(buy("bcalc"_art));
  EXPECT_TRUE(panelOpen());
  EXPECT_EQ(world().dacos, 99);
  EXPECT_FALSE(world().hascalc);
  // One floating text may put its words into texts() more than once, so the second refusal is held
  // against this count, not against 1.
  const int shown = count("need dacos");
  EXPECT_GT(shown, 0);
  EXPECT_THAT(texts(), Contains("dacos:99"));
  // Pressed without openShop, because a refusal leaves the panel open.
  ASSERT_NO_FATAL_FAILURE(pressBuy(*this, "partchalice"_art));
  EXPECT_EQ(count("need dacos"), shown) << "one floating text, not a second";
  EXPECT_THAT(sounds(), Contains("brainblock"));

  tapOn(*find("exitstore"_art));
  frames();
  EXPECT_FALSE(panelOpen());
  EXPECT_TRUE(walkScene().walking());
}

TEST_F(Shop, TheExactPriceBuysTheCalculatorLaysItWithAnArrowAndChangesTheFeardsMind) {
  enterWith(100);
  // Heard before the purchase, so that 417 further down proves the new line comes without leaving
  // the scene.
  EXPECT_EQ(talkTo("feard"_art), 192);
  ASSERT_NO_FATAL_FAILURE(buy("bcalc"_art));
  EXPECT_FALSE(panelOpen()) << "a purchase closes the panel";
  EXPECT_EQ(world().dacos, 0);
  EXPECT_THAT(texts(), Contains("dacos = 0"));
  EXPECT_EQ(world().items.clip(ItemId::Calculator).position(), calculatorLies);
  EXPECT_NE(find("Arrow"_art), nullptr);

  ASSERT_NO_FATAL_FAILURE(openShop(*this));
  EXPECT_NE(find("sold"_art), nullptr);
  EXPECT_EQ(find("bcalc"_art), nullptr);
  tapOn(*find("exitstore"_art));
  frames();

  // A balloon may stop him on the way, so only a blocked path fails here.
  ASSERT_NE(walkOnto("calc"_art), Stopped::NoWay);
  while (infoBalloon() != 0) closeBalloon();
  EXPECT_EQ(find("Arrow"_art), nullptr);
  EXPECT_EQ(talkTo("feard"_art), 417) << "both lines in one visit";
  ASSERT_NE(walkOnto("feard"_art), Stopped::Balloon) << "once a visit";
}

TEST_F(Shop, TheTrumpetJoinsTheBandAndThePanelSlidesOutAndBack) {
  enterWith(250);
  ASSERT_NO_FATAL_FAILURE(buy("trumpet"_art));
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Trumpet));
  EXPECT_THAT(texts(), Contains("Trumpet!"));
  frames(10);
  EXPECT_LT(world().Inventorybg.x, 960);
  frames(120);
  EXPECT_EQ(world().Inventorybg.x, 960);
}

// The shards lie where the player stands to buy, yet he can always walk away, and what lay there is shown
// beside them while its record keeps the place.
TEST_F(Shop, TheChaliceBreaksBesideTheCalculatorAndNeverTrapsThePlayer) {
  enterWith(1100);
  ASSERT_NO_FATAL_FAILURE(buy("bcalc"_art));
  ASSERT_NO_FATAL_FAILURE(buy("partchalice"_art));
  EXPECT_TRUE(world().haspartchalice);
  ASSERT_EQ(infoBalloon(), 15);
  closeBalloon();
  ASSERT_TRUE(until([&] { return balloon() != 0; }, 3));
  EXPECT_EQ(balloon(), 189);
  closeBalloon();
  EXPECT_EQ(world().items.clip(ItemId::Calculator).position(), besideTheShards);
  // The clip was moved 96 points right, to 552, while the record still says 456.
  EXPECT_EQ(world().inventoryremember.back().objx, calculatorLies.x);

  EXPECT_EQ(walkOnto("brokenchalice"_art), Stopped::Balloon);
  EXPECT_EQ(infoBalloon(), 16);
  closeBalloon();
  EXPECT_EQ(walkOut(SceneId::Part5), Stopped::Scene);

  enter(SceneId::Part6, fromTheStand);
  EXPECT_EQ(world().items.clip(ItemId::Calculator).position(), besideTheShards);
  EXPECT_NE(walkOnto("calc"_art), Stopped::NoWay);
  EXPECT_EQ(world().inventory, ItemId::Calculator);
}

TEST_F(Shop, OnceSoldOutTheCounterSaysSoAndTheQuestionMarkGoesForGood) {
  // Exactly the three prices: 250 for the trumpet, 100 for the calculator and 1000 for the
  // chalice, which leaves 0.
  enterWith(1350);
  ASSERT_NO_FATAL_FAILURE(buy("trumpet"_art));
  ASSERT_NO_FATAL_FAILURE(buy("bcalc"_art));
  ASSERT_NO_FATAL_FAILURE(buy("partchalice"_art));
  while (infoBalloon() != 0 || balloon() != 0) closeBalloon();
  EXPECT_EQ(world().dacos, 0);
  EXPECT_NE(find("qmark"_art), nullptr);
  EXPECT_EQ(walkOnto("part6spc"_art), Stopped::Balloon);
  EXPECT_EQ(balloon(), 188);
  EXPECT_EQ(find("qmark"_art), nullptr);
  closeBalloon();
  enter(SceneId::Part6, fromTheStand);
  EXPECT_EQ(find("qmark"_art), nullptr);
}

}  // namespace
}  // namespace zv
