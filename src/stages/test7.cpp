#include "stages/test7.h"

#include <algorithm>

#include "stages/motion.h"

namespace zv {
namespace {

constexpr StageSettings settings{
    .song = SongId::Techville,
    .tempo = 32.5,
    .backdrop = {"test7bg"_art, "test7bg2"_art, "test7bg3"_art},
    .brain = {"brain7"_art, {520, 128}},
    .shadow = {520, 128},
    .gem = {"gem7"_art, {720, 224}},
    .verdicts = {.win = 395_balloon, .loss = 396_balloon},
};

constexpr double brainSlant = 0.25;  // to the right, for each point down

// The claw grabs only when it is exactly on the hero. Its steps all divide his, so it cannot pass him.
constexpr double clawClimb = 8;
constexpr double clawCreep = 4;
constexpr double clawRange = 360;  // the floor's warning stripe
constexpr double clawDrop = 48;
constexpr double dragSpeed = 16;
constexpr double dragEndX = 32;
constexpr double withdrawSpeed = 8;

constexpr double shotPace = 12;
constexpr double shotSteering = 4;
constexpr double shotEndX = -80;
constexpr int quickReload = 1;  // after a miss

// Where a teleport can land him: all of it on the floor, and clear of the wall.
constexpr Point firstLanding{16, 304};
constexpr int landingColumns = 58;
constexpr int landingRows = 32;
constexpr double landingGrid = 8;

}  // namespace

test7::test7(zelvane& owner, Point entryPoint) : Stage(owner, entryPoint, settings) {}

void test7::addHazards() {
  addBelow(clawMark, dood);
  addBelow(Claw, Brain1);
  Techshot.visible = false;
  addBelow(Techshot, Gem1);
}

void test7::moveBrain() {
  brainspeed = swung(brainspeed);
  shiftBrain({brainspeed * brainSlant, brainspeed});
}

// The claw may go through all three states in one frame.
void test7::moveHazards() {
  if (grip == Grip::Following) follow();
  if (grip == Grip::Dragging) drag();
  if (grip == Grip::Withdrawing) withdraw();
  clawMark.moveTo(Claw.position());
  clawMark.visible = grip == Grip::Following;
  moveTechshot();
}

void test7::moveHero() {
  if (grip == Grip::Following) Stage::moveHero();
}

void test7::follow() {
  Claw.y = homeIn(Claw.y, dood.y, clawClimb);
  if (dood.x >= clawRange) {
    Claw.x = std::max(clawHomeX, Claw.x - clawCreep);
  } else if (Claw.x < dood.x) {
    Claw.x += clawCreep;
  }
  if (Claw.position() != dood.position()) return;

  Claw.y += clawDrop;
  grabsound = playWhileHere("clawsound"_sound, loopForever);
  grip = Grip::Dragging;
}

void test7::drag() {
  if (Claw.x > dragEndX) {
    Claw.x -= dragSpeed;
    // A teleport may have put him further left than the claw, and he could not walk back onto the floor.
    dood.x = std::max(floorBounds.left, dood.x - dragSpeed);
    return;
  }
  Claw.y -= clawDrop;
  grabsound.stop();
  grip = Grip::Withdrawing;
}

void test7::withdraw() {
  Claw.x -= withdrawSpeed;
  if (Claw.x <= clawHomeX) grip = Grip::Following;
}

void test7::moveTechshot() {
  if (!Techshot.visible) {
    if (techcount-- > 0) return;
    Techshot.moveTo(Gem1.position());
    Techshot.visible = true;
  }
  Techshot.moveTo({Techshot.x - shotPace, homeIn(Techshot.y, dood.y, shotSteering)});
  if (touching(Techshot, dood)) {
    teleport();
    reload(slowReload);
  }
  if (Techshot.x < shotEndX) reload(quickReload);
}

void test7::reload(int frames) {
  Techshot.visible = false;
  techcount = frames;
}

void test7::teleport() {
  dood.moveTo(firstLanding + Point{random.below(landingColumns), random.below(landingRows)} * landingGrid);
  play("techzap2"_sound);
}

}  // namespace zv
