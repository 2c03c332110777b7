/*
 * Sets up a stage with a brain that swings up and down, and an arrow that keeps pace with its gem.
 */
#include "stages/test0.h"

namespace zv {
namespace {

// Three verses of 12 beats at 30 a minute make 36 beats, or 72 seconds.
constexpr StageSettings settings{
    .song = SongId::Tutorial,
    .tempo = 30,
    .beatsPerVerse = 12,
    .backdrop = {"test0bg"_art, "test0bg2"_art, "test0bg3"_art},
    .brain = {"brain0"_art, {568, 128}},
    .shadow = {568, 128},
    .gem = {"gem0"_art, {768, 224}},
    .briefing = 320_balloon,
    .verdicts = {.win = 322_balloon, .loss = 323_balloon},
};

constexpr Point arrowFromGem{48, 0};
constexpr double pointingDown = 90;

}  // namespace

test0::test0(zelvane& owner, Point entryPoint) : Stage(owner, entryPoint, settings) {}

void test0::addHazards() {
  Arrow.moveTo(Gem1.position() + arrowFromGem);
  Arrow.rotation = pointingDown;
  add(Arrow);
}

void test0::moveBrain() {
  brainspeed = swung(brainspeed);
  shiftBrain({0, brainspeed});
  // shiftBrain does not move the arrow; the same step keeps it 48 to the right of the gem.
  Arrow.y += brainspeed;
}

}  // namespace zv
