// From the cafe, with the pass, round by the castle to Partopia: the magazine for the unpopular person, the
// dumpster game lost and won, the kick-out and the flashlight; the pass for the bouncer and the club's door;
// dacos from the burger toss and the betting machine; the DJ's song and his document; the dacos door, the
// rogue's chalice and one toss of the VIP coin; and the shop's calculator and trumpet.

#include "lands/partopia/bet_player.h"
#include "lands/partopia/burger_player.h"
#include "lands/partopia/dumpster_player.h"
#include "lands/partopia/part3_player.h"
#include "lands/partopia/part4_player.h"
#include "lands/partopia/shop_player.h"
#include "playthrough/journey.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

constexpr int doorPrice = 200;

// The street's sign shows the balance that the autosave of his arrival holds; where a game has just kept it,
// the saved game holds it too.
void expectTheBalanceAgrees(const Journey& journey, bool kept = false) {
  const int dacos = journey.world().dacos;
  EXPECT_THAT(journey.texts(), Contains("dacos = " + std::to_string(dacos)))
      << "in " << journey.world().scene;
  EXPECT_EQ(journey.world().AUTOSAVE.get<int>("dacos"), dacos) << "in " << journey.world().scene;
  if (kept) {
    EXPECT_EQ(journey.world().SAVEGAME.get<int>("dacos"), dacos) << "in " << journey.world().scene;
  }
}
constexpr int shopPrices = 350;  // the calculator and the trumpet

// He left the magazine in the courtyard on his first round of the kingdom; the pass waits there meanwhile.
void dressTheUnpopular(Journey& journey) {
  STEP(journey.go({Eaternia3, Eaternia2, Eaternia1, Farm, Castle}));
  STEP(journey.putDownItem());
  STEP(journey.touch("fashionmagazine"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::FashionMagazine);

  STEP(journey.go({Oracle, Clubext}));
  STEP(handOverMagazine(journey));
  ASSERT_TRUE(journey.world().talkedunpop);
  STEP(loseDumpsterGame(journey));
  STEP(journey.arriveIn(Clubext));
  ASSERT_FALSE(journey.world().wondump);
  STEP(winDumpsterGame(journey));
  STEP(watchKickOut(journey));
  STEP(takeFlashlight(journey));
  ASSERT_EQ(journey.world().inventory, ItemId::Flashlight);
  EXPECT_TRUE(journey.completed(QuestId::FindOutfit));
  // The flashlight is for Feard's cellar; the dorg can bring it when it is wanted.
  STEP(journey.putDownItem());
}

void getPastTheBouncer(Journey& journey) {
  STEP(journey.go({Oracle, Castle}));
  STEP(journey.touch("pass"_art));
  STEP(journey.go({Oracle, Clubext}));
  STEP(handOverPass(journey));
  EXPECT_TRUE(journey.completed(QuestId::BringPass));
  STEP(journey.go({Part1}));
  expectTheBalanceAgrees(journey);
}

// With the bouncer's 10 dacos he tries the machine a daco at a time until he has won and lost, and then ten
// at a time until he is short of ten, when the machine refuses him; a win pays twice the stake, so his luck
// may hold instead, and he stops after a while. The burger toss fills his purse for the door.
void tryTheMachine(Journey& journey) {
  constexpr int biggestStake = 10, mostBets = 80, mostBigBets = 20;
  STEP(journey.go({Part2}));
  STEP(openBettingMachine(journey));
  bool won = false, lost = false;
  for (int bets = 0; bets < mostBets && !(won && lost); ++bets) {
    const BetOutcome outcome = bet(journey, 1);
    won |= outcome == BetOutcome::Won;
    lost |= outcome == BetOutcome::Lost;
  }
  ASSERT_TRUE(won && lost);
  for (int bets = 0; bets < mostBigBets && journey.world().dacos >= biggestStake; ++bets) {
    ASSERT_NE(bet(journey, biggestStake), BetOutcome::Refused) << "with " << journey.world().dacos;
  }
  if (journey.world().dacos < biggestStake) {
    ASSERT_EQ(bet(journey, biggestStake), BetOutcome::Refused);
  }
  STEP(leaveBettingMachine(journey));
  STEP(journey.arriveIn(Part2));
  expectTheBalanceAgrees(journey, true);
  STEP(journey.saveAndLoad());
}

void earnDacosForTheDoor(Journey& journey) {
  STEP(journey.go({Part1, Part5}));
  STEP(loseBurgerToss(journey));
  STEP(winBurgerToss(journey));
  STEP(earnDacos(journey, doorPrice));
  STEP(journey.go({Part1}));
  expectTheBalanceAgrees(journey, true);
}

void winTheDocument(Journey& journey) {
  STEP(journey.go({Part4}));
  STEP(winPartopiaSong(journey, {Guitar, Piano, Sax}));
  ASSERT_TRUE(journey.world().goodsong);
  ASSERT_EQ(journey.world().inventory, ItemId::Document);
}

void tradeForTheChalice(Journey& journey) {
  STEP(journey.go({Part1, Part2}));
  ASSERT_EQ(walkIntoDacosDoor(journey), Stopped::Scene);
  STEP(journey.arriveIn(Part3));
  expectTheBalanceAgrees(journey);
  STEP(tradeDocumentForChalice(journey));
  ASSERT_TRUE(journey.world().hasrealpartchalice);
  STEP(playOneVipRound(journey));
  ASSERT_EQ(journey.world().scene, Part3);
}

void goShopping(Journey& journey) {
  STEP(journey.go({Part2, Part1, Part5}));
  STEP(earnDacos(journey, shopPrices));
  STEP(journey.go({Part6}));
  STEP(buyCalculator(journey));
  STEP(buyTrumpet(journey));
  ASSERT_TRUE(journey.world().hascalc && journey.world().hastrumpet);
  EXPECT_THAT(journey.texts(), Contains("dacos = " + std::to_string(journey.world().dacos)));
}

}  // namespace

void crossPartopia(Journey& journey) {
  STEP(dressTheUnpopular(journey));
  STEP(getPastTheBouncer(journey));
  STEP(tryTheMachine(journey));
  STEP(earnDacosForTheDoor(journey));
  STEP(winTheDocument(journey));
  STEP(tradeForTheChalice(journey));
  STEP(goShopping(journey));
}

}  // namespace zv
