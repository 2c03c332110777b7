/*
 * Runs a battle with a flying attack that makes the hero invisible and two babies that cross the
 * floor toward the gem and cost him a loss on the bar when they touch him. Each baby is moved with
 * a reference to the other, so that a restart can keep them apart. One splat clip serves both
 * babies, and updateAlways hides it when its animation is done.
 */
#include "stages/test6.h"

#include <cmath>

#include "stages/motion.h"

namespace zv {
namespace {

constexpr StageSettings settings{
    .song = SongId::Numerica,
    .tempo = 23.75,
    .backdrop = {"test6bg"_art, "test6bg2"_art, "test6bg3"_art, /*nearY=*/120},
    .brain = {"brain6"_art, {568, 128}},
    .shadow = {568, 128},
    .gem = {"gem6"_art, {768, 224}},
    .wall = "brainwall2"_art,
    .verdicts = {.win = 379_balloon, .loss = 378_balloon},
    .rematchVerdicts = {{.win = 506_balloon, .loss = 378_balloon}},
};

constexpr double attackPace = 8;
constexpr double attackSteering = 2;
constexpr double attackEndX = -80;
constexpr int hiddenFrames = 96;

constexpr double babyTurn = 90;  // babies and their splat are drawn heading up
constexpr double babyPace = 8;
constexpr double babySteering = 3;
constexpr double babyAim = 32;  // below the gem's origin
constexpr double babyEntryX = -40;
constexpr double babySpacing = 480;
constexpr double babyEntryTop = 304;
constexpr double babyCeiling = 328;  // a baby that gets this high is put back to `babyTopLane`
constexpr double babyTopLane = 330;
constexpr int splatEndFrame = 5;

}  // namespace

test6::test6(zelvane& owner, Point entryPoint) : Stage(owner, entryPoint, settings) {}

void test6::addHazards() {
  NB1.moveTo({babyEntryX, randomBabyY()});
  NB2.moveTo({-babySpacing, randomBabyY()});
  Numsplat.visible = false;
  for (Clip* hazard : {&NB1, &NB2, &Numsplat}) {
    hazard->rotation = babyTurn;
    addBelow(*hazard, Brainshad);
  }
  addBelow(Numattack, Brain1);
}

void test6::updateAlways() {
  // The stopped splat stays on this frame, so the lines below repeat without effect until another
  // hit plays it from 1.
  if (Numsplat.currentFrame() != splatEndFrame) return;
  Numsplat.visible = false;
  Numsplat.stop();
}

void test6::moveBrain() {
  brainspeed = swung(brainspeed);
  if (braincount == 0) {
    braincount = brainPickFrames;
    // Keeps the speed and redraws only its sign, so up and down are equally likely every 48
    // frames.
    brainspeed = std::copysign(brainspeed, random.uniform() - 0.5);
  }
  --braincount;
  shiftBrain({0, brainspeed});
}

// An attack that is on him as he shows again hides him anew.
void test6::moveHazards() {
  moveAttack();
  if (invisible > 0 && --invisible == 0) play("hitwall"_sound);
  // Tested after the countdown and only at 0, so a touch while he is hidden does not lengthen the
  // 96 frames.
  if (invisible == 0 && touching(Numattack, dood)) {
    invisible = hiddenFrames;
    play("test6zap"_sound);
  }
  dood.visible = invisible == 0;
}

void test6::moveAttack() {
  Numattack.x -= attackPace;
  if (Numattack.x < attackEndX) Numattack.moveTo(Gem1.position());
  Numattack.y = homeIn(Numattack.y, dood.y, attackSteering);
}

void test6::moveHero() {
  Stage::moveHero();
  moveBaby(NB1, NB2);
  moveBaby(NB2, NB1);
}

void test6::moveBaby(Clip& baby, const Clip& other) {
  baby.x += babyPace;
  const double aim = Gem1.y + babyAim;
  if (baby.y > babyCeiling && baby.y < aim) baby.y += babySteering;
  // Tests the y that the line above may have changed. With the aim at 400, a baby at 399 goes to
  // 402 and back to 399, so it holds its height once it is near.
  if (baby.y > babyCeiling && baby.y > aim) baby.y -= babySteering;
  if (baby.y <= babyCeiling) baby.y = babyTopLane;
  // Comes before the touch test, so a baby that has reached the gem is gone before it can hit him.
  if (baby.x >= Gem1.x) restartBaby(baby, other);
  if (!touching(dood, baby)) return;

  // The splat must take the baby's place before restartBaby() moves the baby away.
  Numsplat.moveTo(baby.position());
  Numsplat.visible = true;
  Numsplat.gotoAndPlay(1);
  bar.lose();
  play("fleakcrush"_sound);
  restartBaby(baby, other);
}

// Well behind the other one, but no further in than the left edge.
void test6::restartBaby(Clip& baby, const Clip& other) {
  const double behind = other.x - babySpacing;
  // With the other at x 100 it starts at -380. With the other at 900 it would start at 420, in
  // plain view, so it enters at -40 instead.
  baby.moveTo({behind > playArea.left ? babyEntryX : behind, randomBabyY()});
}

double test6::randomBabyY() { return std::lerp(babyEntryTop, floorBounds.bottom, random.uniform()); }

void test6::battleEnded(bool /*won*/) {
  for (Clip* hazard : {&NB1, &NB2, &Numattack}) hazard->stop();
}

}  // namespace zv
