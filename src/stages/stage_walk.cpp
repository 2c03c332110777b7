// How the hero walks in a battle, in steps that a stage can put its own between.

#include "stages/stage.h"

namespace zv {
namespace {

// The wall slants, and he slides up along it.
constexpr Point offTheWall{-8, -8};

}  // namespace

void Stage::moveHero() {
  readInput();
  walk();
}

void Stage::readInput() {
  Input.moveit();
  stoodAt = dood.position();
}

void Stage::walk() {
  stepAcross(Input.step().x);
  stepDown(Input.step().y);
  keepOnFloor();
  standIfIconHeld();
}

void Stage::stepAcross(double dx) {
  dood.x += dx;
  if (!touching(dood, Brainwall)) return;
  dood.x = stoodAt.x;
  Input.lspeed = Input.rspeed = 0;
}

void Stage::stepDown(double dy) {
  dood.y += dy;
  if (touching(dood, Brainwall)) dood.moveBy(offTheWall);
}

void Stage::keepOnFloor() {
  if (!floorBounds.contains(dood.position())) dood.moveTo(stoodAt);
}

void Stage::standIfIconHeld() {
  if (bar.held()) dood.moveTo(stoodAt);
}

}  // namespace zv
