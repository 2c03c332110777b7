#include "lands/relaxia/relaxia3.h"

#include "lands/relaxia/chamber.h"

namespace zv {
namespace {

constexpr BalloonId clearMyHead = 334_balloon;
constexpr BalloonId tryAgain = 335_balloon;
constexpr BalloonId takeTheMagnet = 336_balloon;
constexpr BalloonId afterwards = 340_balloon;
constexpr Pointing towardTank{{600, 280}};
constexpr Pointing atMagnet{{648, 340}, 180};
constexpr Point tubPlace{230, 316};  // the hot tub by the path, which steams

}  // namespace

void relaxia3::sceneset() {
  show("relaxia3bg"_art);
  show("relaxiasteam"_art, tubPlace);
  addRelaxian();
  addWalls("relaxia3obj"_art);
  addBlocker(Tank, {.onContact = [this](Contact contact) {
               if (!contact.byItem && tankOpen()) intoTank = true;
             }});
  addPlayer();
  if (world.wondeptank && !world.droppedmagnet) layMagnet();
  addPuffs();
  if (tankOpen()) showTankArrow();
  if (!world.wondeptank) add(Qmark);

  // The dorg comes up on the path to the hub, and pushes whoever stands there up the path.
  setDig({.spot = {448, 552}, .landing = {472, 560}, .push = Direction::Up});
  addExit({.zone = bottomEdge(400, 560), .to = SceneId::Relaxia2, .entry = {240, 80}});
}

void relaxia3::addRelaxian() {
  const auto hideQmark = [this] { Qmark.visible = false; };
  addCharacter(
      Relaxian,
      {
          {.balloon = clearMyHead,
           .when = [this] { return !world.talkeddeptank; },
           .then =
               [this, hideQmark] {
                 hideQmark();
                 showTankArrow();
                 world.talkeddeptank = true;
                 world.addQuest(QuestId::ClearChamber);
               }},
          {.balloon = tryAgain, .when = [this] { return world.indeptank && tankOpen(); }, .then = hideQmark},
          {.balloon = takeTheMagnet,
           .when = [this] { return world.talkeddeptank && world.wondeptank && !world.hasmagnet; }},
          {.balloon = afterwards,
           .when = [this] { return world.talkeddeptank && world.wondeptank && world.hasmagnet; }},
      });
}

void relaxia3::showTankArrow() {
  if (!TankArrow) TankArrow = &addArrow(towardTank);
}

// Back from the won chamber, once: the magnet beside the tank, where he climbs out.
void relaxia3::layMagnet() {
  layReward(ItemId::Magnet, magnetPlace, "Magnet!", atMagnet);
  world.droppedmagnet = true;
  unlockMinigame(MinigameId::Deptank, 200, this);  // under the puffs, which drift over it
  world.completeQuest(QuestId::ClearChamber);
}

// Into the tank once the step is over, unless an exit took him first.
void relaxia3::afterWalk() {
  if (!std::exchange(intoTank, false) || gone() || !tankOpen()) return;
  world.indeptank = true;
  leaveTo(SceneId::Chamber, chamber::arrivals[0]);
}

void relaxia3::pickedUp(ItemId item, const std::string& name) {
  if (item == ItemId::Magnet) world.hasmagnet = true;
  CloudScene::pickedUp(item, name);
}

}  // namespace zv
