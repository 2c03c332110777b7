/*
 * Runs a battle in which three guards push the hero left and a fan throws dacos at him. moveHero
 * settles the two axes apart, with the guards' march in between, so that a guard can shove him
 * sideways yet only block him up and down. endFrame then handles the throws and hits, brings him
 * back onto the floor and finally picks which of his two clips shows. speedcount links the halves:
 * a hit sets it, and drift() reads it to skip steps.
 */
#include "stages/test3.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/purse.h"
#include "stages/motion.h"

namespace zv {
namespace {

constexpr StageSettings settings{
    .song = SongId::Partopia,
    .tempo = 27,
    .backdrop = {"test3bg"_art, "test3bg2"_art, "test3bg3"_art},
    .brain = {"brain3"_art, {560, 128}},
    .shadow = {536, 128},
    .gem = {"gem3"_art, {736, 224}},
    .verdicts = {.win = 374_balloon, .loss = 373_balloon},
};

constexpr double brainLeft = 544;
constexpr double brainRight = 592;

constexpr double guardPace = 8;
constexpr double guardEndX = -40;
constexpr double guardTopLane = 304;
// Lanes, from the gem's origin. A guard who enters again keeps ahead of the way that the gem is going.
constexpr double firstLane = 40;
constexpr double laneBelow = 96;
constexpr double laneAbove = -16;
constexpr double shoveDistance = 40;
constexpr double shoveReach = 48;  // above and below a guard

// The fans' places are a grid over the skyline.
constexpr Point firstFan{0, 144};
constexpr double fanSpacing = 8;
constexpr int fanColumns = 60;
constexpr int fanRows = 10;
constexpr int fanThrowFrame = 25;  // he winds up before it, and ducks away after it

constexpr double dacoSpeed = 24;
constexpr Rect dacoRange{-40, 0, 1000, 640};
constexpr double knockBack = 16;
constexpr int slowFrames = 36;

}  // namespace

test3::Daco::Daco(const Display& screen, Point from, Point target) : Clip(screen, "gdaco"_art, from) {
  const Point way = target - from;
  // Scales the way to a length of dacoSpeed: a target 300 right and 400 down is 500 away, which
  // gives a step of 14.4 and 19.2. The aim is fixed here and does not follow the hero.
  step = way * (dacoSpeed / std::hypot(way.x, way.y));
}

test3::test3(zelvane& owner, Point entryPoint) : Stage(owner, entryPoint, settings) {}

void test3::addHazards() {
  Slowguy.visible = fan.visible = false;
  addAbove(Slowguy, dood);
  addBelow(fan, dood);
  for (Clip& guard : guards) addBelow(guard, Brainshad);
  if (!rematch) showDacos();
}

void test3::moveBrain() {
  brainspeed = swung(brainspeed);
  brainspeedx = bounced(brainspeedx, Brain1.x, brainLeft, brainRight);
  shiftBrain({brainspeedx, brainspeed});
}

void test3::moveHero() {
  readInput();
  stepAcross(drift().x);
  for (Clip& guard : guards) {
    march(guard);
    shove(guard);
  }
  stepDown(drift().y);
  for (const Clip& guard : guards) {
    // Undoes only the vertical step, so the push from shove() stays.
    if (touching(guard, dood)) dood.y = stoodAt.y;
  }
  standIfIconHeld();
}

void test3::march(Clip& guard) {
  guard.x -= guardPace;
  // Right of the gem a guard follows its height; once past it, he keeps the lane he had.
  if (guard.x > Gem1.x) guard.y = Gem1.y + firstLane;
  if (guard.x >= guardEndX) return;
  const double lane = Gem1.y + (brainspeed > 0 ? laneBelow : laneAbove);
  // With the gem at y 224 going down, the lane is 320. Going up it would be 208, which the clamp
  // raises to 304.
  guard.moveTo({Gem1.x, std::clamp(lane, guardTopLane, floorBounds.bottom)});
}

// With the hero's back to the edge, the whole line has to wait until he steps aside.
void test3::shove(const Clip& guard) {
  if (dood.x >= guard.x || std::abs(dood.y - guard.y) >= shoveReach || !touching(guard, dood)) return;
  dood.x = guard.x - shoveDistance;
  if (dood.x >= floorBounds.left) return;
  // Takes back this frame's march for the whole line, including guards whose turn in the loop is
  // still to come, so their spacing holds.
  for (Clip& each : guards) each.x += guardPace;
}

void test3::endFrame() {
  // Counts 1 to 35 and wraps to 0, which ends the slowing. It runs before flyDacos(), so a fresh
  // hit's 1 is still there for the next drift().
  if (speedcount > 0) speedcount = (speedcount + 1) % slowFrames;
  throwDacos();
  flyDacos();
  keepEachAxisOnFloor();

  Slowguy.moveTo(dood.position());
  Slowguy.visible = speedcount > 0;
  dood.visible = !Slowguy.visible;
}

void test3::placeFan() {
  const int column = random.below(fanColumns);
  // Columns 0 to 59 and rows 0 to 9 give x from 0 to 472 and y from 144 to 216.
  fan.moveTo(firstFan + Point{column, random.below(fanRows)} * fanSpacing);
  fan.visible = true;
}

void test3::throwDacos() {
  --dacotime;
  if (dacotime == fanThrowFrame - 1) placeFan();
  // Shows frame 1 at 24 left and frame 25 at 0, when he throws. Then 35 left gives frame 26 and 25
  // left gives 36, so the clip runs on through the reset.
  fan.gotoAndStop(1 + (fanThrowFrame - 1 - dacotime + throwInterval) % throwInterval);
  if (dacotime > 0) return;

  dacotime = throwInterval;
  add(dacostore.emplace_back(display, fan.position(), dood.position()));
  play("test3launch"_sound);
}

void test3::flyDacos() {
  for (auto daco = dacostore.begin(); daco != dacostore.end();) {
    daco->moveBy(daco->step);
    const bool hit = touching(*daco, dood);
    if (hit) takeHit();
    // erase() returns the next daco, so the iterator is advanced in just one of the two branches.
    daco = hit || !dacoRange.strictlyContains(daco->position()) ? dacostore.erase(daco) : std::next(daco);
  }
}

void test3::takeHit() {
  speedcount = 1;
  dood.x = std::max(floorBounds.left, dood.x - knockBack);
  play("test3hit"_sound);
  if (rematch) return;
  world.dacos = purseAfter(world.dacos, 1);
  showDacos();
}

void test3::showDacos() { backdrop.floor.field("dacoscore").text = "dacos = " + std::to_string(world.dacos); }

// Unlike `keepOnFloor`, this lets him slide along an edge, and so out of a guard's way.
void test3::keepEachAxisOnFloor() {
  if (dood.x < floorBounds.left) dood.x = stoodAt.x;
  if (dood.y < floorBounds.top || dood.y > floorBounds.bottom) dood.y = stoodAt.y;
}

void test3::battleEnded(bool /*won*/) {
  Slowguy.stop();
  for (Clip& guard : guards) guard.stop();
}

void test3::leaving() {
  // A rematch neither awards dacos nor keeps any.
  if (!rematch) world.keepDacos();
}

}  // namespace zv
