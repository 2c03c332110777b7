/*
 * Runs a battle in which a shield and a rain cloud home in on the hero while the brain drifts up
 * and down at random speeds. All motion is per frame, with bounds and speeds held as constants
 * here. The cloud has to move before the hero walks, because its new place decides whether his
 * speeds are halved.
 */
#include "stages/test1.h"

#include <algorithm>
#include <cmath>

#include "stages/motion.h"

namespace zv {
namespace {

constexpr StageSettings settings{
    .song = SongId::Happid,
    .tempo = 32.5,
    .backdrop = {"test1bg"_art, "test1bg2"_art, "test1bg3"_art},
    .brain = {"brain1"_art, {552, 256}},
    .shadow = {528, 248},
    .gem = {"gem1"_art, {752, 344}},
    .verdicts = {.win = 382_balloon, .loss = 25_balloon},
    .shots = {.piano = PianoRule::EachNote},
};

constexpr double brainTop = 168;
constexpr double brainBottom = 440;
constexpr int brainSpeedLimit = 4;  // never quite reached
constexpr int wanderFrames = 96;
constexpr int pauseFrames = 8;

constexpr double shieldSpeed = 1;
constexpr double shieldShadowDrop = 16;

constexpr double cloudStartY = 128;
constexpr double cloudSpeed = 2;
constexpr double cloudHeight = 288;  // above the hero
constexpr double rainBegins = 144;   // below the cloud's origin

// The shield follows the slant of the wall: one step further right for each band of the floor.
double shieldXAt(double y) {
  constexpr double topX = 528, topBandEnd = 336, bandHeight = 56, stepRight = 8;
  // Up to y 336 the max gives 528. At 337 the quotient rounds up to 1 and gives 536, which holds
  // through 392; 393 gives 544.
  return topX + stepRight * std::max(0.0, std::ceil((y - topBandEnd) / bandHeight));
}

}  // namespace

test1::test1(zelvane& owner, Point entryPoint) : Stage(owner, entryPoint, settings) {}

void test1::addHazards() {
  wdood.scaleX = -1;
  wdood.visible = false;
  addAbove(wdood, dood);
  add(happidshad);
  add(Hapwall);
  cloud1.moveTo({-cloud1.width(), cloudStartY});
  add(cloud1);
}

void test1::moveBrain() {
  if (--brainmovecount == 0) drawDirection();
  const double nextY = Brain1.y + brainspeed;
  if (brainTop < nextY && nextY < brainBottom) {
    shiftBrain({0, brainspeed});
  } else {
    // The step that would reach a bound is dropped, and a count of 1 makes the next call draw
    // again, until a speed fits.
    brainmovecount = 1;
  }
}

// Cutting toward zero makes a pause twice as likely as any one speed.
void test1::drawDirection() {
  brainspeed = static_cast<int>(random.uniform() * 2 * brainSpeedLimit - brainSpeedLimit);
  brainmovecount = brainspeed == 0 ? pauseFrames : wanderFrames;
}

void test1::moveHazards() {
  Hapwall.y = homeIn(Hapwall.y, dood.y, shieldSpeed);
  // Derived from the new y, so it must come after it, and the shadow after both.
  Hapwall.x = shieldXAt(Hapwall.y);
  happidshad.moveTo(Hapwall.position() + Point{0, shieldShadowDrop});
}

void test1::moveHero() {
  readInput();
  moveCloud();
  wdood.visible = rainedOn();
  if (wdood.visible) {
    // Must come between reading the input and walk(), which is to use the halved speeds.
    for (double* speed : {&Input.lspeed, &Input.rspeed, &Input.uspeed, &Input.dspeed}) *speed /= 2;
  }
  walk();
  wdood.moveTo(dood.position());
}

void test1::moveCloud() {
  cloud1.x = homeIn(cloud1.x, dood.x - cloud1.width() / 2, cloudSpeed);
  cloud1.y = homeIn(cloud1.y, dood.y - cloudHeight, cloudSpeed);
}

bool test1::rainedOn() const { return dood.y > cloud1.y + rainBegins && touching(dood, cloud1); }

}  // namespace zv
