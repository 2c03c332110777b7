/*
 * Runs a battle in which `bubble` decides what the hero and the hazards may do. It goes from
 * Waiting to Flying, to Holding on a catch, to Falling once he has struggled enough, and back to
 * Waiting; a miss leads from Flying straight back to Waiting. moveHazards drives these changes
 * except the one from Holding to Falling, which struggle makes during moveHero. The crystal moves
 * in every state, but meets the hero only while heroIsFree. showWarnings works out its clips
 * afresh from the same state.
 */
#include "stages/test8.h"

#include <algorithm>

namespace zv {
namespace {

constexpr StageSettings settings{
    .song = SongId::Relaxia,
    .tempo = 29,
    .backdrop = {"test8bg"_art, "test8bg2"_art, "test8bg3"_art},
    .brain = {"brain8"_art, {568, 128}},
    .shadow = {568, 128},
    .gem = {"gem8"_art, {768, 224}},
    .wall = "brainwall8"_art,
    .verdicts = {.win = 381_balloon, .loss = 380_balloon},
    .rematchVerdicts = {{.win = 503_balloon, .loss = 502_balloon}},
};

constexpr Rect crystalRange{0, 400, 528, 560};
constexpr double crystalOutSpeed = 4;
constexpr double crystalBackSpeed = -8;
constexpr double knockStep = 8;
constexpr double knockVolume = 0.25;  // it can sound three times in a frame

constexpr int bubblePause = 36;
constexpr int swellFrames = 24;
constexpr double bubblePace = 12;
constexpr double bubbleClimb = 5;  // slower than the hero, who can slip past it
constexpr double bubbleGoneX = -80;
constexpr Rect bubbleReach{-16, -16, 16, 16};

constexpr Point perch{40, 40};  // where a bubble takes him
constexpr double carrySpeed = 8;
constexpr int struggleFrames = 41;
constexpr double fallSpeed = 24;
constexpr double landingY = 304;

}  // namespace

test8::test8(zelvane& owner, Point entryPoint)
    : Stage(owner, entryPoint, settings), cspeed(crystalOutSpeed) {}

void test8::addHazards() {
  Crystal.y = randomLane();
  Relaxbub.visible = false;
  addAbove(lane_, backdrop);
  // Each clip is placed against one that is already in, so the hero must follow the crystal, and
  // strain_ the hero.
  addAbove(Crystal, Brain1);
  addAbove(dood, Crystal);
  addBelow(strain_, dood);
  add(swelling_);
  add(Relaxbub);
  showWarnings();
}

void test8::moveBrain() {
  brainspeed = swung(brainspeed);
  shiftBrain({0, brainspeed});
}

void test8::moveHazards() {
  // Separate tests let a new state act in the same frame: a landing starts the countdown at once,
  // and a bubble just launched takes its first step. As fly comes last, a bubble that catches him
  // begins to carry him on the next frame.
  if (bubble == Bubble::Holding) carry();
  moveCrystal();
  if (heroIsFree() && bumpsCrystal()) knock();
  if (bubble == Bubble::Falling) fall();
  if (bubble == Bubble::Waiting) countDown();
  if (bubble == Bubble::Flying) fly();
}

void test8::moveHero() {
  readInput();
  if (bubble == Bubble::Holding) struggle();
  if (heroIsFree()) walkRoundCrystal();
}

// Nothing more is coming, so nothing warns of it.
void test8::battleEnded(bool) {
  // They are taken out rather than hidden, because showWarnings sets swelling_.visible again
  // whenever it runs.
  for (Clip* warning : {&lane_, &swelling_}) warning->removeFromParent();
}

double test8::randomLane() { return crystalRange.top + crystalRange.height() * random.uniform(); }

void test8::moveCrystal() {
  Crystal.x += cspeed;
  // The turn comes after the edge is crossed: from 528 it still steps to 532, then heads back by
  // 8.
  if (Crystal.x > crystalRange.right) cspeed = crystalBackSpeed;
  if (Crystal.x < crystalRange.left) {
    cspeed = crystalOutSpeed;
    Crystal.y = randomLane();
    Crystal.scaleY = -Crystal.scaleY;
  }
}

// Every bump chimes.
bool test8::bumpsCrystal() {
  if (!touching(Crystal, dood)) return false;
  world.platform.audio.play("crystalhit"_sound, {.volume = knockVolume});
  return true;
}

// Never off the floor, where every step of his would be undone.
void test8::knock() {
  dood.moveBy({knockStep, dood.y >= Crystal.y ? knockStep : -knockStep});
  dood.y = std::clamp(dood.y, floorBounds.top, floorBounds.bottom);
}

// Tries each axis by itself and takes back only the one that bumps, so he can slide along the
// crystal. Both tests may chime, besides the one in moveHazards.
void test8::walkRoundCrystal() {
  stepAcross(Input.step().x);
  if (bumpsCrystal()) dood.x = stoodAt.x;
  stepDown(Input.step().y);
  if (bumpsCrystal()) dood.y = stoodAt.y;
  keepOnFloor();
  standIfIconHeld();
}

void test8::countDown() {
  // The test reads the count before lowering it, so a count of 36 launches on the 37th call.
  if (firetime-- > 0) return;
  bubble = Bubble::Flying;
  Relaxbub.moveTo(Gem1.position());
  Relaxbub.visible = true;
  play("test8fire"_sound);
}

void test8::fly() {
  Relaxbub.x -= bubblePace;
  if (Relaxbub.y != dood.y) Relaxbub.y += Relaxbub.y < dood.y ? bubbleClimb : -bubbleClimb;

  if (bubbleReach.strictlyContains(dood.position() - Relaxbub.position())) {
    bubble = Bubble::Holding;
    breaktime = 0;
    play("test8rise"_sound);
  } else if (Relaxbub.x < bubbleGoneX) {
    awaitNextBubble();
  }
}

void test8::carry() {
  // Each axis stops by itself at or just past the perch: an x of 45 goes to 37 and stays. Sharing
  // one step keeps him where he was caught within the bubble.
  const Point step{Relaxbub.x > perch.x ? -carrySpeed : 0, Relaxbub.y > perch.y ? -carrySpeed : 0};
  Relaxbub.moveBy(step);
  dood.moveBy(step);
}

void test8::struggle() {
  // Only frames in which he steers count, and a pause keeps the count; the 41st frees him.
  if (Input.step() == Point{} || ++breaktime < struggleFrames) return;
  bubble = Bubble::Falling;
  Relaxbub.visible = false;
  play("test8fall"_sound);
}

void test8::fall() {
  // From a y of 40, eleven steps of 24 reach 304. Freed at or below that height, he lands at once
  // without moving.
  if (dood.y < landingY) dood.y += fallSpeed;
  if (dood.y >= landingY) awaitNextBubble();
}

void test8::awaitNextBubble() {
  bubble = Bubble::Waiting;
  Relaxbub.visible = false;
  firetime = bubblePause;
}

// Arrows along the crystal's lane, the next bubble swelling at the gem, and cracks in the one that holds him.
void test8::showWarnings() {
  lane_.y = Crystal.y;
  lane_.gotoAndStop(cspeed > 0 ? 1 : 2);

  swelling_.visible = bubble == Bubble::Waiting && firetime < swellFrames;
  swelling_.moveTo(Gem1.position());
  // A count of 23 shows frame 1 and a count of 0 shows frame 24.
  if (swelling_.visible) swelling_.gotoAndStop(swellFrames - firetime);

  strain_.visible = bubble == Bubble::Holding;
  strain_.moveTo(Relaxbub.position());
  strain_.gotoAndStop(breaktime + 1);
}

}  // namespace zv
