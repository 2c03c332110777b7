// From the castle, where the heart waits, to the Glyphmoor crossroads and
// south under the shells (hit once) to Numerica: six's sum and the gate, the calculator for zero and his
// three vats, the cello, nine's mirrors and the Numerican chalice, and the heart for One, whose song stops
// the shelling and lays the statue piece. Then north again to Glyphmoor, where H puts the statue together for
// its chalice.

#include "lands/glyphmoor/square_player.h"
#include "lands/numerica/math_player.h"
#include "lands/numerica/reflector_player.h"
#include "lands/numerica/vats_player.h"
#include "playthrough/journey.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

using enum SceneId;
using enum InstrumentId;

constexpr int tries = 5;

// The heart of peace lies in the courtyard, where he left it after X's test.
void takeTheHeartSouth(Journey& journey) {
  STEP(journey.touch("heart"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::Heart);
  STEP(journey.go({Home, Alph1, Alph2, Alph3}));
}

// He stops to look at the border, and a shell finds him: the crossroads take him back. Then he runs it.
void crossTheWarZone(Journey& journey) {
  STEP(journey.go({Warzone}));
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Alph3; }, 400)) << "no shell finds him";
  STEP(journey.arriveIn(Alph3));
  EXPECT_FALSE(journey.world().hitbomb) << "the crossroads said nothing of the blast";
  for (int attempt = 0; attempt < tries && journey.world().scene != Numerica1; ++attempt) {
    STEP(journey.go({Warzone}));
    if (journey.walkOut(Numerica1) != Stopped::Scene) {
      STEP(journey.settle());
    }
    if (journey.world().scene == Alph3) {
      STEP(journey.arriveIn(Alph3));
    }
  }
  STEP(journey.arriveIn(Numerica1));
}

// Six sets the sum; a right answer opens the number gate.
void openTheNumberGate(Journey& journey) {
  STEP(journey.meet("_6"_art));
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Mathtest; }, 10));
  STEP(answerTheSum(journey));
  ASSERT_TRUE(journey.until([&] { return journey.balloon() != 0; }, 200));
  journey.closeBalloon();
  ASSERT_TRUE(journey.until([&] { return journey.world().scene == Numerica1; }, 40));
  STEP(journey.arriveIn(Numerica1));
  ASSERT_FALSE(journey.world().numbergate);
}

// Zero wants the calculator, left at the club: the heart waits on his floor while the dorg fetches it.
void fixTheVats(Journey& journey) {
  STEP(journey.go({Numerica2}));
  STEP(journey.putDownItem());
  STEP(fetchItem(journey, ItemId::Calculator));
  STEP(journey.touch("calc"_art));
  STEP(journey.meet("_0"_art));
  ASSERT_TRUE(journey.world().gavecalc);
  for (const SceneId vat : {Vat1, Vat2, Vat3}) {
    bool fixed = false;
    for (int attempt = 0; attempt < tries && !fixed; ++attempt) {
      ASSERT_EQ(journey.walkOut(vat), Stopped::Scene);
      ASSERT_EQ(journey.world().scene, vat);
      fixed = swimTheVat(journey);
      STEP(journey.arriveIn(Numerica2));
    }
    ASSERT_TRUE(fixed) << vat << " is not fixed in " << tries << " tries";
  }
  STEP(journey.touch("cello"_art));
  ASSERT_TRUE(journey.world().hascello);
  STEP(journey.saveAndLoad());
  STEP(journey.touch("heart"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::Heart);
}

// Nine writes his angles on the floor beside his mirrors; the console sets them, and the shot wins the
// chalice.
void solveTheMirrors(Journey& journey) {
  STEP(journey.go({Numerica3}));
  STEP(journey.meet("_9"_art));
  ASSERT_TRUE(journey.world().talked9);
  STEP(fireWithPads(journey, {295, 86.5, 278.5, 94}));
  ASSERT_TRUE(journey.until([&] { return journey.world().wonparticle; }, 400)) << "the particle misses";
  STEP(journey.settle());
  STEP(journey.touch("numericachalice"_art));
  EXPECT_TRUE(journey.world().hasnumchalice);
}

// One takes his heart back and sings; the shells stop, and the statue piece is laid on his rug.
void winTheNumericaSong(Journey& journey) {
  STEP(journey.go({Numerica4}));
  STEP(journey.meet("_1sad"_art));
  ASSERT_TRUE(journey.world().gaveheart);
  STEP(journey.winSong("_1"_art, {Guitar, Piano, Voice}));
  ASSERT_TRUE(journey.world().wonnumsong);
  STEP(journey.touch("chunk"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::StatuePiece);
}

// Back north, the border is quiet; H puts the statue together with the piece, and its chalice is his.
void makeTheStatueWhole(Journey& journey) {
  STEP(journey.go({Numerica3, Numerica2, Numerica1, Warzone}));
  EXPECT_EQ(journey.walkOut(Alph3), Stopped::Scene) << "a shell still falls, or G stops him";
  EXPECT_FALSE(journey.world().hitbomb);
  STEP(journey.arriveIn(Alph3));
  STEP(journey.go({Alph2}));
  STEP(handHThePiece(journey));
  STEP(solveBlueprint(journey));
  STEP(journey.arriveIn(Alph2));
  STEP(takeGlyphmoorChalice(journey));
  EXPECT_TRUE(journey.world().hasalphchalice);
}

}  // namespace

void crossNumerica(Journey& journey) {
  STEP(takeTheHeartSouth(journey));
  STEP(crossTheWarZone(journey));
  STEP(openTheNumberGate(journey));
  STEP(fixTheVats(journey));
  STEP(solveTheMirrors(journey));
  STEP(winTheNumericaSong(journey));
  STEP(makeTheStatueWhole(journey));
}

}  // namespace zv
