// From the farm east into Eaternia: the zants scared from the gate (four buns wasted first), the spice recipe
// filled for the tuba, and the cafe's courses served for the pass to Partopia's club. The oven, the song and
// the pit wait for Feard's wrench.

#include "lands/eaternia/cafe_player.h"
#include "lands/eaternia/spice_player.h"
#include "lands/eaternia/zants_player.h"
#include "playthrough/journey.h"

namespace zv {
namespace {

using enum SceneId;

// The zants game is played in the gate itself, which saves the open road as soon as it is won.
void scareTheZants(Journey& journey) {
  STEP(journey.go({Farm, Eaternia1}));
  STEP(loseZants(journey));
  ASSERT_TRUE(journey.world().zants);
  STEP(finishZants(journey));
  ASSERT_FALSE(journey.world().zants);
  STEP(journey.arriveIn(Eaternia1));
  ASSERT_FALSE(journey.world().zants) << "the gate closed again";
  EXPECT_TRUE(journey.completed(QuestId::ScareZants));
}

void winTheTuba(Journey& journey) {
  STEP(journey.go({Eaternia2}));
  STEP(winSpiceInvaders(journey));
  STEP(journey.arriveIn(Eaternia2));
  STEP(journey.touch("tuba"_art));
  ASSERT_TRUE(journey.world().hastuba);
  STEP(journey.saveAndLoad());
  EXPECT_TRUE(journey.completed(QuestId::FillRecipe));
}

// The serving game too is played where it is offered, and the cafe saves the pass lying on its floor.
void earnThePass(Journey& journey) {
  STEP(journey.go({Eaternia3, Eaternia5}));
  STEP(loseServingGame(journey));
  STEP(winServingGame(journey));
  STEP(journey.arriveIn(Eaternia5));
  STEP(journey.touch("pass"_art));
  ASSERT_EQ(journey.world().inventory, ItemId::Pass);
  EXPECT_TRUE(journey.completed(QuestId::ServeCafe));
}

}  // namespace

void crossEaternia(Journey& journey) {
  STEP(scareTheZants(journey));
  STEP(winTheTuba(journey));
  STEP(earnThePass(journey));
}

}  // namespace zv
