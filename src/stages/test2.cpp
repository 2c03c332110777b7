/*
 * Runs a battle whose hazards start from the gem: a row of letters that trips the hero and a
 * bubble that, when burst, changes how the brain moves. The brain's step carries on from
 * brainspeed, which a dream overwrites and its end resets. Two countdowns steer the hero's side,
 * spinsLeft for a fall and ztime for a dream.
 */
#include "stages/test2.h"

#include <algorithm>
#include <cmath>

#include "shell/alphabet.h"
#include "stages/motion.h"

namespace zv {
namespace {

constexpr double brainTop = 168;
constexpr double brainBottom = 456;
constexpr double gemBelowBrain = 96;

constexpr StageSettings settings{
    .song = SongId::Glyphmoor,
    .tempo = 30,
    .backdrop = {"test2bg"_art, "test2bg2"_art, "test2bg3"_art},
    .brain = {"brain2"_art, {568, brainTop}},
    .shadow = {568, brainTop},
    .gem = {"gem2"_art, {768, brainTop + gemBelowBrain}},
    .verdicts = {.win = 368_balloon, .loss = 367_balloon},
    .rematchVerdicts = {{.win = 504_balloon, .loss = 505_balloon}},
};

constexpr int letterInterval = 36;
constexpr Point letterFromGem{0, 32};
constexpr double letterPace = 16;
constexpr double letterEndX = -80;
constexpr int spinFrames = 16;

constexpr double bubblePace = 12;
constexpr double bubbleSteering = 2;
constexpr double bubbleRadius = 32;  // its origin is at its top
constexpr double bubbleEndX = -208;

constexpr int dreamFrames = 72;
constexpr int teleportInterval = 24;
constexpr double hurriedSpeed = 6;

}  // namespace

test2::test2(zelvane& owner, Point entryPoint) : Stage(owner, entryPoint, settings) {}

void test2::addHazards() {
  blowBubble();
  addBelow(ZS, Brain1);
}

// Letters and bubbles set out from where the gem was drawn last, so they go before its step.
void test2::moveBrain() {
  turnBrain();
  moveLetters();
  moveBubble();
  shiftBrain({0, brainspeed});
}

void test2::turnBrain() {
  brainspeed = bounced(brainspeed, Brain1.y, brainTop, brainBottom);
  // Pulls the brain back onto the bound after a step has overshot it, which the hurried speed of 6
  // can do.
  Brain1.y = std::clamp(Brain1.y, brainTop, brainBottom);
}

void test2::moveLetters() {
  if (alphtime == 0) {
    alphtime = letterInterval;
    // The list keeps the address of each letter fixed while others are added and removed. The new
    // letter takes its first step in this same call.
    addBelow(movestore.emplace_back(display, alphabet[alphcount], Gem1.position() + letterFromGem), Brain1);
    alphcount = (alphcount + 1) % std::size(alphabet);
  }
  --alphtime;
  for (Clip& letter : movestore) letter.x -= letterPace;
  movestore.remove_if([](const Clip& letter) { return letter.x < letterEndX; });
}

void test2::moveBubble() {
  ZS.x -= bubblePace;
  // A burst bubble drifts on unseen, and a new one is blown only once it is past the left end.
  if (ZS.x < bubbleEndX) blowBubble();
  ZS.y = homeIn(ZS.y, dood.y - bubbleRadius, bubbleSteering);
}

void test2::blowBubble() {
  ZS.moveTo(Gem1.position());
  ZS.visible = true;
  // The frame doubles as the dream's number, so frames and Dream values must stay in step; frame 1
  // is SpeedUp.
  ZS.gotoAndStop(1 + random.below(ZS.totalFrames()));
}

void test2::moveHero() {
  readInput();
  if (tripped()) {
    spin();
  } else {
    walk();
  }
  // Asked anew after spin(), so a letter can trip him again in the very frame in which his turn
  // ends.
  if (!tripped()) tripOverLetters();
  if (hitthis != Dream::None) dreamOn();
  if (ZS.visible && touching(dood, ZS)) burstBubble();
}

void test2::spin() {
  --spinsLeft;
  // Goes from -337.5 degrees at 15 spins left to 0 at none, in steps of 22.5, so he ends upright.
  dood.rotation = -360.0 * spinsLeft / spinFrames;
}

void test2::tripOverLetters() {
  if (std::ranges::none_of(movestore, [&](const Clip& letter) { return touching(letter, dood); })) return;
  dood.moveTo(stoodAt);
  spinsLeft = spinFrames;
  play("trip"_sound);
}

void test2::burstBubble() {
  ZS.visible = false;
  ztime = dreamFrames;
  hitthis = static_cast<Dream>(ZS.currentFrame());
  // Leaves brainspeed alone, so a teleport caught during another dream keeps that dream's speed
  // until it wakes.
  if (hitthis == Dream::Teleport) return teleportBrain();
  brainspeed = hitthis == Dream::SpeedUp ? hurriedSpeed : 0;
  play("brainhit"_sound);
}

void test2::dreamOn() {
  if (--ztime == 0) {
    hitthis = Dream::None;
    brainspeed = wakingSpeed;
  }
  // After the jump at the burst this adds jumps at 48 and 24 frames left. At 0 the dream has
  // already been cleared above, so there is no fourth.
  if (hitthis == Dream::Teleport && ztime % teleportInterval == 0) teleportBrain();
}

void test2::teleportBrain() {
  Brain1.y = Brainshad.y = std::lerp(brainTop, brainBottom, random.uniform());
  Gem1.y = Brain1.y + gemBelowBrain;
  play("xtreyeszap"_sound);
}

void test2::battleEnded(bool /*won*/) {
  for (Clip& letter : movestore) letter.stop();
}

}  // namespace zv
