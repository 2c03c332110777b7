/*
 * Plays the finding of a dog on the cellar stairs, then opens the stairs to a player with a light.
 * Touching him freezes the scene and gives a message, whose callback sets the count of steps that
 * beforeWalk() runs down.
 */
#include "lands/happid/haphouse3.h"

namespace zv {
namespace {

constexpr int runSteps = 17;
constexpr InfoId harryIsFound = 1_info;
constexpr InfoId tooDarkToGoDown = 17_info;

}  // namespace

void haphouse3::sceneset() {
  show("hhbg2"_art);
  show("hhouse3rug"_art);
  addWalls("hhouse3obj"_art, roomOrigin);
  addStairs();
  addPlayer(Facing::Right);
  addBlocker(Harry, {.talks = {{.balloon = 240_balloon, .when = [this] { return world.foundharry; }}},
                     .onContact = [this](Contact touch) {
                       if (!touch.byItem && !world.foundharry) findHarry();
                     }});
  if (!world.foundharry) add(Qmark);
  addDoor({816, 296});
}

void haphouse3::addStairs() {
  // Somebody who stood on them when Harry left must be let off them again.
  const auto inTheWay = [this] { return !touching(Harry, Stairs) && (hasLight() || !startedOnStairs_); };
  // One clip makes two blockers: this one stops the figure, under the condition above, and the
  // next stops items at all times.
  addBlocker(Stairs,
             {.when = inTheWay, .onContact = [this](Contact) { stepOnStairs(); }, .stopsItem = false});
  addBlocker(Stairs, {.stopsFigure = false});
  show("hhcellareyes"_art, {540, 244});
}

void haphouse3::stepOnStairs() {
  if (!hasLight()) {
    balloons.inform(tooDarkToGoDown);
    return;
  }
  world.completeQuest(QuestId::LightTheCellar);
  leaveTo(SceneId::Feard1, {704, 320});
}

void haphouse3::findHarry() {
  // Set first, since the contact handler tests it: another touch must not start the scene again.
  world.foundharry = true;
  world.addQuest(QuestId::LightTheCellar);
  Qmark.removeFromParent();
  frozen = true;
  balloons.inform(harryIsFound, [this] {
    play("harrysound"_sound);
    stepsToRun_ = runSteps;
  });
}

// He runs away from the player, through whatever is there.
void haphouse3::beforeWalk() {
  if (stepsToRun_ == 0) return;
  Harry.x += dood.x < Harry.x ? walkingSpeed : -walkingSpeed;
  if (--stepsToRun_ > 0) return;
  // He runs along x alone, so only that is stored; the next visit places him by it.
  world.harryx = static_cast<int>(Harry.x);
  frozen = false;
}

}  // namespace zv
