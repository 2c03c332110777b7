/*
 * Carries the combing errand through its stages with talkedfarmer and fleakwin. The farmer's talk
 * sets the first and opens the combing game from Mus; on a later visit fleakwin brings the reward.
 * Balloon conditions ask the flags when called, but marks and clips are placed at setup and must
 * be changed by hand when a talk moves the errand on.
 */
#include "lands/home/farm.h"

namespace zv {
namespace {

constexpr int flyMargin = 16;
constexpr Rect farmhouseDoor{520, 352, 584, 392};

}  // namespace

void farm::sceneset() {
  show("farmbg"_art);
  addWalls("farmobj"_art);
  show("farmhens"_art, {128, 520});
  addMus();
  addFarmer();
  addPlayer();
  if (world.fleakwin && !world.hasmusjuice) layMusjuice();
  if (!world.talkedfarmer) add(FarmerMark);
  // One mark at a time, over whoever is to be spoken to next; none once the combing is won.
  if (world.talkedfarmer && !world.fleakwin) add(MusMark);

  addForeground("farmUP"_art);
  show("farmsails"_art, {800, 104});
  show("chimneysmoke"_art, {634, 150});
  addFlies();
  if (world.farmercongrats) congratulate();

  setDig({.spot = {416, 32}, .landing = {440, 40}, .push = Direction::Down});
  addExit({.zone = farmhouseDoor, .to = SceneId::Farmhouse, .entry = {416, 552}});
  addExit({.zone = topEdge(384, 496), .to = SceneId::Castle, .entry = {440, 560}});
  addExit({.zone = rightEdge(272, 368), .to = SceneId::Eaternia1, .entry = {80, 320}});
}

void farm::addMus() {
  const auto awaitsComb = [this] { return world.talkedfarmer && !world.fleakwin; };
  // The position is read when the balloon closes, not at setup, so it is where the player stands
  // at that moment.
  const auto startCombing = [this] { leaveTo(SceneId::FleakScene, dood.position()); };
  addCharacter(Mus, {
                        {.balloon = 27_balloon, .when = [this] { return !world.talkedfarmer; }},
                        {.balloon = 32_balloon, .when = awaitsComb, .afterClose = startCombing},
                    });
  if (world.fleakwin) return;
  // She is too itchy to do anything but stand there.
  Mus.stop();
  show("musitch"_art, Mus.position());
}

void farm::addFarmer() {
  const auto needsHelp = [this] { return !world.talkedfarmer && !world.fleakwin; };
  const auto askForHelp = [this] {
    // Everything changes within the visit: the mark passes to Mus, and talkedfarmer switches her
    // from her first balloon to the one that starts the game.
    FarmerMark.removeFromParent();
    add(MusMark);
    world.talkedfarmer = true;
    world.addQuest(QuestId::CombMus);
  };
  addCharacter(Farmer, {
                           {.balloon = 26_balloon, .when = needsHelp, .then = askForHelp},
                           {.balloon = 31_balloon, .when = [this] { return world.fleakwin; }},
                       });
}

void farm::addFlies() {
  const auto within = [this](double extent) {
    // Taking two margins off the range and adding one back keeps a fly 16 or more from either
    // edge: an extent of 640 gives 16 plus a draw below 608.
    return flyMargin + random.below(static_cast<int>(extent) - 2 * flyMargin);
  };
  for (Clip& fly : flies) {
    fly.moveTo({within(playArea.width()), within(playArea.height())});
    add(fly);
  }
}

void farm::beforeStep() {
  // Stretches a draw from 0 to 1 over -1 to 1, so 0.25 moves a fly by -0.5. Each axis has its own
  // draw.
  const auto jitter = [this] { return random.uniform() * 2 - 1; };
  for (Clip& fly : flies) fly.moveBy({jitter(), jitter()});
}

void farm::layMusjuice() {
  // Set as the juice is laid, not when it is picked up, so a later visit lays no second one.
  world.hasmusjuice = true;
  layReward(ItemId::Musjuice, {392, 512}, "Musjuice!", Pointing{{456, 536}, 180});
  world.completeQuest(QuestId::CombMus);
}

void farm::congratulate() {
  constexpr BalloonId farmerThanks = 30_balloon;
  // Cleared first, so the thanks come once. Mus holds still until the balloon closes.
  world.farmercongrats = false;
  Mus.stop();
  balloons.say(farmerThanks, [this] { Mus.play(); });
  unlockMinigame(MinigameId::FleaCombing);
}

}  // namespace zv
