/*
 * Runs a battle in which a slow bat trails the hero and a ghost crosses the screen at his height.
 * A touch of the ghost switches him to a scared state, in which moveHero ignores his steps and
 * flees left until a countdown ends. The state is changed only through setScared, which keeps the
 * flag, the countdown and the two clips of him in agreement.
 */
#include "stages/test5.h"

#include <algorithm>

#include "stages/motion.h"

namespace zv {
namespace {

constexpr StageSettings settings{
    .song = SongId::Feard,
    .tempo = 29,
    .backdrop = {"test5bg"_art, "test5bg2"_art, "test5bg3"_art},
    .brain = {"brain5"_art, {568, 128}},
    .shadow = {568, 128},
    .gem = {"gem5"_art, {768, 224}},
    .verdicts = {.win = 398_balloon, .loss = 397_balloon},
    .rematchVerdicts = {{.win = 501_balloon, .loss = 397_balloon}},
    .shots = {.piano = PianoRule::FirstNote, .waveVanishesAtOnce = true},
};

constexpr double batSpeed = 2;

constexpr double ghostAlpha = 0.7;
constexpr double ghostPace = 16;
constexpr double ghostWobble = 16;
constexpr int passFrames = 73;
// About the hero. Only a ghost in here can scare him, so that brushing its tail does not.
constexpr Rect ghostReach{-24, -32, 24, 32};

constexpr int scareFrames = 48;
constexpr double fleeSpeed = 8;

}  // namespace

test5::test5(zelvane& owner, Point entryPoint) : Stage(owner, entryPoint, settings) {}

void test5::addHazards() {
  Scaredguy.visible = false;
  addAbove(Scaredguy, dood);
  add(Bat);
  Ghost.alpha = ghostAlpha;
  add(Ghost);
}

void test5::moveBrain() {
  brainspeed = swung(brainspeed);
  shiftBrain({0, brainspeed});
}

void test5::moveHazards() {
  moveGhost();
  // The test for scared keeps the ghost from restarting the countdown during a flight.
  if (!scared && ghostTouches()) {
    setScared(true);
    play("test5scared"_sound);
  }
  Bat.moveTo({homeIn(Bat.x, dood.x, batSpeed), homeIn(Bat.y, dood.y, batSpeed)});
}

void test5::moveGhost() {
  if (scaredfire == 0) {
    scaredfire = passFrames;
    // Taken once per pass, so the hero can step off the line; the ghost then wobbles 16 points
    // about it.
    ghosty = dood.y;
    Ghost.moveTo({playArea.right, ghosty});
  }
  --scaredfire;
  Ghost.moveBy({-ghostPace, ghostspeed});
  ghostspeed = bounced(ghostspeed, Ghost.y, ghosty - ghostWobble, ghosty + ghostWobble);
}

bool test5::ghostTouches() const {
  return ghostReach.moved(dood.position()).strictlyContains(Ghost.position()) && touching(Ghost, dood);
}

void test5::setScared(bool isScared) {
  scared = isScared;
  scaredtime = 0;
  Scaredguy.visible = scared;
  dood.visible = !scared;
}

void test5::moveHero() {
  readInput();
  if (scared) {
    flee();
  } else {
    walk();
  }
  Scaredguy.moveTo(dood.position());
}

void test5::flee() {
  dood.x = std::max(floorBounds.left, dood.x - fleeSpeed);
  // A full flight is 48 steps of 8, or 384 points, less if he reaches the left edge first.
  if (++scaredtime == scareFrames) setScared(false);
}

}  // namespace zv
