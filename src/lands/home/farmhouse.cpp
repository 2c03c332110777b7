/*
 * Handles the peel game's offer and its prize. Gramps sends the player off to the game, and
 * farmhousewon, found set on a later visit, makes him pay with the banjo.
 */
#include "lands/home/farmhouse.h"

namespace zv {

void farmhouse::sceneset() {
  show("farmhousebg"_art);
  addWalls("farmhouseobj"_art);
  show("farmhousepot"_art, {356, 206});
  addPlayer(Facing::Right);
  addBlocker(Mus);
  addGramps();
  // This test must come before giveBanjo, which sets droppedbanjo and lays the banjo itself; the
  // other way round, one visit would lay it twice.
  if (world.droppedbanjo && !world.hasbanjo) layBanjo();
  if (world.farmhousewon && !world.droppedbanjo) giveBanjo();

  setDig({.spot = {392, 552}, .landing = {408, 560}, .push = Direction::Up});
  addExit({.zone = below(552), .to = SceneId::Farm, .entry = {552, 408}});
}

void farmhouse::addGramps() {
  // With farmhousewon these split every case three ways, so one balloon fits at a time. The first
  // talk sets peeling, and later ones skip the quest and go straight to the game.
  const auto offered = [this] { return !world.farmhousewon && world.peeling; };
  const auto notYetOffered = [this] { return !world.farmhousewon && !world.peeling; };
  const auto offer = [this] {
    world.peeling = true;
    world.addQuest(QuestId::PeelToss);
  };
  const auto startGame = [this] { leaveTo(SceneId::Peelin, dood.position()); };
  addCharacter(Gramps,
               {
                   {.balloon = 91_balloon, .when = offered, .afterClose = startGame},
                   {.balloon = 90_balloon, .when = notYetOffered, .then = offer, .afterClose = startGame},
                   {.balloon = 93_balloon, .when = [this] { return world.farmhousewon; }},
               });
  if (!world.farmhousewon) show("qmark"_art, {480, 200});
}

void farmhouse::giveBanjo() {
  constexpr BalloonId grampsPaysUp = 92_balloon;
  world.droppedbanjo = true;
  world.completeQuest(QuestId::PeelToss);
  layBanjo(Pointing{{368, 416}, 180});
  balloons.say(grampsPaysUp);
  unlockMinigame(MinigameId::PeelToss);
}

// The arrow comes only with the first giving; a banjo left behind is laid again without it.
void farmhouse::layBanjo(std::optional<Pointing> arrow) {
  offerInstrument(InstrumentId::Banjo, {.place = {256, 376}, .arrow = arrow});
}

}  // namespace zv
