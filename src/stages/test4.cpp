/*
 * Runs a battle in which falling spices fatten the hero and a utensil sweeps across the floor and
 * pushes him. Eating raises nextscale, and grow() and shrink() then move girth toward it a little
 * each frame. fattime decides when the next size comes off, and hitdood keeps him from firing
 * meanwhile. moveHero repeats the walk by hand, because the pushes and his changing size affect
 * each axis separately.
 */
#include "stages/test4.h"

#include <algorithm>
#include <cmath>

#include "stages/motion.h"

namespace zv {
namespace {

constexpr double brainTop = 264;
constexpr double brainBottom = 320;

constexpr StageSettings settings{
    .song = SongId::Eaternia,
    .tempo = 36.25,
    .backdrop = {"test4bg"_art, "test4bg2"_art, "test4bg3"_art},
    .brain = {"brain4"_art, {584, brainTop}},
    .shadow = {584, brainTop},
    .gem = {"gem4"_art, {776, 360}},
    .verdicts = {.win = 224_balloon, .loss = 376_balloon},
};

constexpr Point spiceFoot{40, 72};  // the point of a spice that comes down on its target
constexpr double dropHeight = 640;
constexpr double fallSpeed = 32;
constexpr double slideSpeed = 8;
constexpr double spiceEndX = -80;
constexpr int dropAfterEating = 36;

constexpr Point heroSize{32, 48};
constexpr int growth = 2;            // points a frame
constexpr double widestToGrow = 2;   // from this scale on, a spice only keeps him full
constexpr double footroom = 3 / 5.;  // the share of his height that must fit below his middle
constexpr int fatFrames = 96;
constexpr int soundRepeats = 2;

constexpr Point utensilFromGem{-80, 40};
constexpr double utensilHover = 32;  // above its shadow
constexpr double utensilPace = 8;
constexpr double utensilTurnX = 208;
constexpr double nudge = 8;

}  // namespace

test4::Spice::Spice(const Display& screen, Point target)
    : landingY(std::trunc(target.y - spiceFoot.y)),
      drop(screen, "spiceattack2"_art, {target.x - spiceFoot.x, landingY - dropHeight}),
      shadow(screen, "spiceshad"_art, {drop.x, target.y}) {}

test4::test4(zelvane& owner, Point entryPoint) : Stage(owner, entryPoint, settings) {}

void test4::addHazards() {
  for (Clip* part : {&U1shad, &U1}) {
    part->gotoAndStop(1);
    addBelow(*part, Brain1);
  }
}

void test4::moveBrain() {
  brainspeed = bounced(brainspeed, Brain1.y, brainTop, brainBottom);
  shiftBrain({0, brainspeed});
}

void test4::moveHazards() {
  // The count is lowered later in the same call, so drops come 48 frames apart, or 36 after a
  // spice is eaten.
  if (dropspice == 0) dropSpice();
  if (scaleup) grow();
  moveSpices();
  --dropspice;
  if (fattime > 0 && --fattime == 0) digest();
  if (downsize) shrink();
}

void test4::dropSpice() {
  dropspice = dropInterval;
  Spice& spice = spicestore.emplace_back(display, dood.position());
  spice.drop.gotoAndStop(1 + random.below(spice.drop.totalFrames()));
  addBelow(spice.shadow, dood);
  // A spice that will land lower on the screen than the utensil is drawn in front of it.
  if (spice.landingY > U1.y) {
    addAbove(spice.drop, U1);
  } else {
    addBelow(spice.drop, U1);
  }
  CROSS.moveTo(dood.position());
  add(CROSS);
}

void test4::moveSpices() {
  CROSS.visible = false;
  for (auto spice = spicestore.begin(); spice != spicestore.end();) {
    bool eaten = false;
    if (spice->landed()) {
      spice->shadow.x = spice->drop.x -= slideSpeed;
      // Both must meet him: the shadow shows whether he stands at the spice's depth on the floor,
      // which the drop alone cannot tell.
      eaten = spice->drop.boxMeets(dood) && touching(spice->shadow, dood);
    } else {
      spice->drop.y += fallSpeed;
      CROSS.visible = true;
    }
    if (eaten) eat();
    spice = eaten || spice->drop.x < spiceEndX ? spicestore.erase(spice) : std::next(spice);
  }
}

void test4::eat() {
  // Width passes this limit first: at a girth of 32 he is twice as wide but only 1.67 times as
  // high, so a spice eaten from then on adds no further size.
  if (dood.scaleX < widestToGrow) {
    scaleup = true;
    ++nextscale;
  }
  hitdood = true;
  fattime = fatFrames;
  downsize = false;
  dropspice = dropAfterEating;
  play("test4eat"_sound, soundRepeats);
}

void test4::grow() {
  scaleup = dood.scaleY < nextscale;
  if (!scaleup) return;
  resize(growth);
  // Growing widens him about his middle, so he is moved in from the edges and the wall, or he
  // would end up stuck in them.
  dood.x = std::max(dood.x, dood.width() / 2);
  dood.y = std::clamp(dood.y, floorBounds.top, playArea.bottom - dood.height() * footroom);
  if (dood.boxMeets(Brainwall)) dood.x = Brainwall.x - dood.width() / 2;
}

// A spice that cut his last shrinking short has left no step to take off, but he must still finish it.
void test4::digest() {
  if (girth == 0) return;
  nextscale = std::max(1, nextscale - 1);
  downsize = true;
  hitdood = false;
  play("test3hit"_sound, soundRepeats);
}

void test4::shrink() {
  downsize = dood.scaleY > nextscale;
  if (downsize) {
    resize(-growth);
  } else {
    // Starts the wait for the next size. The cycle ends in digest() once girth is 0.
    fattime = fatFrames;
  }
}

void test4::resize(int points) {
  girth += points;
  // The same points go on both sides, so the scales differ: a girth of 48 gives 2.5 across and 2
  // down.
  dood.scaleX = (heroSize.x + girth) / heroSize.x;
  dood.scaleY = (heroSize.y + girth) / heroSize.y;
}

// The usual walk, but with the utensil's pushes between its steps, and edges that allow for his size.
void test4::moveHero() {
  readInput();
  hitu = false;
  aimUtensil();

  stepAcross(Input.step().x);
  sweep();
  if (dood.x < dood.width() / 2) dood.x = stoodAt.x;

  dood.y += Input.step().y;
  if (utensilTouches()) {
    hitu = true;
    // Puts him 8 points off the height he stood at, on the side of the utensil where he is.
    dood.y = stoodAt.y + (dood.y >= U1.y ? nudge : -nudge);
  }
  if (touching(dood, Brainwall)) dood.moveBy({-nudge, hitu ? 0 : -nudge});
  if (dood.y < floorBounds.top || dood.y + dood.height() * footroom > playArea.bottom) dood.y = stoodAt.y;
  standIfIconHeld();
}

// It keeps level with the gem, and is another utensil for each sweep.
void test4::aimUtensil() {
  U1.y = Gem1.y + utensilFromGem.y;
  U1shad.y = U1.y + utensilHover;
  if (umove) return;
  umove = true;
  U1.x = Gem1.x + utensilFromGem.x;
  U1speed = -utensilPace;
  U1.gotoAndStop(1 + random.below(U1.totalFrames()));
  U1shad.gotoAndStop(U1.currentFrame());
}

void test4::sweep() {
  // A sweep starts at this very x, so the speed test keeps it from ending at once; only the way
  // back counts.
  if (U1speed > 0 && U1.x >= Gem1.x + utensilFromGem.x) {
    umove = false;
    U1.x = Gem1.x;
    U1speed = -utensilPace;
  }
  if (U1.x <= utensilTurnX) U1speed = utensilPace;
  // Moves the utensil first, then gives its shadow the same x.
  U1shad.x = U1.x += U1speed;
  if (!touching(dood, U1)) return;
  hitu = true;
  dood.x += U1speed;
}

void test4::battleEnded(bool won) {
  if (!won || rematch) return;
  world.completeQuest(QuestId::EaterniaSong);
  world.addQuest(QuestId::CatchChalice);
}

}  // namespace zv
