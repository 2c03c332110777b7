/*
 * Builds the temple's inside and picks what the oracle says: a greeting at the first meeting, a
 * hint after that, or a remark when the player is carrying something.
 */
#include "lands/home/oracleint.h"

namespace zv {

void oracleint::sceneset() {
  constexpr Point doorway{400, 552};
  show("oracleintbg"_art);
  addWalls("oracleintobj"_art);
  show("oracleorrery"_art, {480, 160});
  for (const Point brazier : {Point{296, 246}, Point{664, 246}}) show("torchflame"_art, brazier);
  // The arrival point has y 616, beyond the exit line at 552, so he is moved to the doorway before
  // he is added.
  dood.moveTo(doorway);
  addPlayer();
  addOracle();
  setDig({.spot = {376, 544}, .landing = {392, 552}, .push = Direction::Up});
  addExit({.zone = below(doorway.y), .to = SceneId::Oracle, .entry = {616, 472}});
}

void oracleint::addOracle() {
  // Drawn once while the scene is built, so touching her again repeats the same hint. The list
  // must not be empty.
  const BalloonId hint{world.oraclespeech[random.below(static_cast<int>(world.oraclespeech.size()))]};
  const auto meet = [this] {
    world.talkedoracle = true;
    world.completeQuest(QuestId::VisitOracle);
  };
  Oracleguy.scaleX = -1;
  addBlocker(
      Oracleguy,
      {.talks = {{.balloon = hint, .when = [this] { return world.talkedoracle && !world.carrying(); }},
                 {.balloon = 96_balloon, .when = [this] { return !world.talkedoracle; }, .then = meet}},
       .onContact = [this](Contact) { remarkOnItem(); }});
}

// Unlike her other talks, this one is repeated at every touch.
void oracleint::remarkOnItem() {
  constexpr BalloonId firstRemark = 469_balloon;  // the others follow in the order of `ItemId`
  if (!world.carrying() || balloons.open()) return;
  // Item 1 gets balloon 469 and item 2 gets 470, so the remarks must stay numbered without a gap.
  balloons.say({firstRemark.number + static_cast<int>(world.inventory) - 1});
}

}  // namespace zv
