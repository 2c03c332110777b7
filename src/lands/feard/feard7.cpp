#include "lands/feard/feard7.h"

#include <utility>

namespace zv {
namespace {

constexpr BalloonId caught = 232_balloon;
constexpr BalloonId howToCross = 233_balloon;
constexpr BalloonId scaredOff = 235_balloon;
constexpr BalloonId backAgain = 236_balloon;
constexpr BalloonId gardener = 239_balloon;

// The violin lies where the ghost's middle was, and the arrow points at it from the right.
constexpr Point violinFromGhost{-40, -40};
constexpr Pointing arrowFromGhost{{112, 40}, 180};

}  // namespace

void feard7::sceneset() {
  world.completeQuest(QuestId::PassGorgs);
  show("feard7floor"_art);
  addWalls("feard7obj"_art);
  if (world.wonmaze && !world.hasviolin) layViolin({world.violinx, world.violiny}, std::nullopt);
  addInhabitant();
  if (!world.wonmaze) {
    for (Clip& gem : Maze.Gems) add(gem);
  }
  world.setCarryOffset(flashlightHeld);
  addPlayer();
  dood.scaleX = -1;  // the light held out before him
  // Nothing is put down in the dark, and a game saved here starts again at the corridor's end, where the
  // ghost's way in fits.
  Input.allowsDrop = false;
  Input.savePoint = fromCorridor;
  Lightmask.cover(*this);
  add(Maze.Ghost);  // it glows in the dark

  addExit({.zone = GhostMaze::westDoorway, .to = SceneId::Feard8, .entry = {880, 400}});
  addExit({.zone = GhostMaze::eastDoorway, .to = SceneId::Feard6, .entry = {80, 320}});

  if (world.wonmaze) {
    balloons.say(backAgain);
  } else {
    world.addQuest(QuestId::GatherGems);
    balloons.say(howToCross);
  }
}

void feard7::addInhabitant() {
  Feard.gotoAndPlay(7);
  const Talk greeting{
      .balloon = gardener, .when = [this] { return !feardSpoke; }, .then = [this] { feardSpoke = true; }};
  addBlocker(Feard, {.talks = {greeting}, .onContact = [this](Contact contact) {
                       if (!contact.byItem || feardSpoke || balloons.open()) return;
                       feardSpoke = true;
                       balloons.say(gardener);
                     }});
}

// Where he stepped, before his light follows him and may take him back.
void feard7::afterFigureStep() {
  for (int taken = Maze.takeGems(dood); taken > 0; --taken) play("gemsound"_sound);
  if (!world.wonmaze && !haunted && Maze.haunts(dood)) haunt();
}

void feard7::afterStep() {
  if (Input.step() != Point{}) Maze.follow(dood.position() - stepStart());
  if (Maze.gems == 0 && !world.wonmaze) win();
}

void feard7::haunt() {
  haunted = true;
  play("boo"_sound);
  balloons.say(caught, [this] { leaveTo(SceneId::Feard7, fromleft ? fromHall : fromCorridor); });
}

void feard7::win() {
  const Point ghost = Maze.Ghost.position();
  const Point violin = ghost + violinFromGhost;
  balloons.say(scaredOff);
  world.wonmaze = true;
  layViolin(violin, Pointing{ghost + arrowFromGhost.place, arrowFromGhost.rotation});
  Maze.Ghost.removeFromParent();
  world.violinx = static_cast<int>(violin.x);
  world.violiny = static_cast<int>(violin.y);
  unlockMinigame(MinigameId::GhostMaze);
  world.setReturnPoint(fromCorridor);
  world.autosave.emit();
}

void feard7::layViolin(Point place, std::optional<Pointing> arrow) {
  Clip& violin = offerInstrument(InstrumentId::Violin, {.place = place, .arrow = arrow, .then = [this] {
                                                          world.completeQuest(QuestId::GatherGems);
                                                        }});
  Lightmask.slipBeneath(violin);
}

}  // namespace zv
