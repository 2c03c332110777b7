/*
 * Runs a bout between the player's boxer and the knight. Touches set the finger and may begin a
 * move, while updateScene carries the moves on: the player's first, then the knight's choice and
 * move, then the knock-out check, so a blow by the player counts before the knight acts in that
 * frame. Both boxers are animated even when no fight is on, which lets a fall play out. knockOut
 * ends a bout, and nextBout begins another against a revived knight.
 */
#include "lands/home/boxing_match.h"

namespace zv {
namespace {

using enum Boxer::Move;

constexpr Boxer::Corner heroCorner{.body = {"boxdood"_art, {152, 184}},
                                   .arm = {"darm"_art, {232, 256}},
                                   .falling = {"doodbox2"_art, {72, 160}},
                                   .lying = {"doodbox3"_art, {72, 306}},
                                   .meter = {56, 40},
                                   .guardUpFrame = 9,
                                   .loweringFrame = 10,
                                   .raising = "dmove"_sound,
                                   .lowering = "ddown"_sound,
                                   .slide = -4};
constexpr Boxer::Corner knightCorner{.body = {"boxknight"_art, {560, 184}},
                                     .arm = {"karm"_art, {368, 256}},
                                     .falling = {"knightbox2"_art, {544, 160}},
                                     .lying = {"knightbox3"_art, {544, 306}},
                                     .meter = {528, 40},
                                     .guardUpFrame = 10,
                                     .loweringFrame = 10,
                                     .raising = "gmove"_sound,
                                     .lowering = "gdown"_sound,
                                     .slide = 4};

// Out of a meter's 24.
constexpr int heroDamage = 1;
constexpr int windUpDamage = 9;
constexpr int knightDamage = 3;
constexpr int superDamage = 12;

constexpr int windUpEvery = 180;  // frames
constexpr int sweatDrops = 5;
constexpr int dropFrame = 6;
constexpr int longestGuard = 36;

// The knight draws one of ten: 0 to stand, up to 7 to punch, and the rest to guard.
constexpr int draws = 10;
constexpr int firstGuardDraw = 8;

constexpr Point onTheHero{256, 312};

}  // namespace

BoxingMatch::BoxingMatch(zelvane& owner, Point entryPoint)
    : Scene(owner, entryPoint), dood(owner, heroCorner), Knight(owner, knightCorner) {}

void BoxingMatch::addRing() {
  show("duelbg"_art);
  show("duelcrowd"_art);
  show("duelring"_art);
  for (Clip* part : {&dood.body, &Knight.body, &dood.arm, &Knight.arm, &dood.meter, &Knight.meter})
    add(*part);
  dood.animate();
  Knight.animate();
  // Also under the opening balloon, so that a fighter can be ready for the bell.
  hold(touched.subscribe([this](Point point) { press(point); }));
}

void BoxingMatch::press(Point point) {
  finger = point;
  if (dood.move() == Stand && Knight.body.covers(point)) dood.begin(Punch);
  guardIfTouched();
}

void BoxingMatch::onMove(Point point) {
  finger = point;
  guardIfTouched();
}

void BoxingMatch::guardIfTouched() {
  if (dood.move() == Stand && fingerOnBoxer()) dood.begin(Guard);
}

void BoxingMatch::updateScene() {
  if (fighting) {
    movePlayer();
    ++ktimer;
    if (Knight.move() == Stand && kstandtime == thinkingTime) decide();
    moveKnight();
    checkKnockOut();
  }
  dood.animate();
  Knight.animate();
}

void BoxingMatch::movePlayer() {
  if (dood.move() == Punch) {
    if (dood.swing()) hitKnight();
  } else if (dood.move() == Guard) {
    dood.guard([this] { return fingerOnBoxer(); });
    // A guard that has just come down goes up again if the finger is on the boxer: touches during
    // the lowering began nothing, and a resting finger sends no move.
    guardIfTouched();
  }
}

void BoxingMatch::hitKnight() {
  play("dpunch"_sound);
  // Once thrown, the super punch cannot be broken off, and he takes no damage during it.
  if (Knight.move() == SuperPunch) return;
  if (Knight.move() != WindUp) return hit(Knight, heroDamage);
  Sweat.removeFromParent();
  sweatfx.stop();
  Knight.begin(Stand);
  Knight.hurt(windUpDamage);
}

void BoxingMatch::hit(Boxer& target, int damage) {
  // Only a guard that is fully up blocks; an arm still rising or coming down lets the blow
  // through.
  if (target.guarded())
    play("gblock"_sound);
  else
    target.hurt(damage);
}

void BoxingMatch::decide() {
  kstandtime = 0;
  if (ktimer >= windUpEvery) return startWindUp();
  // The first choice of a bout is forced to a guard. Against a player in the Guard move, the seven
  // punch draws come to nothing and the knight stands for another thinkingTime.
  const int prob = std::exchange(firstmove, false) ? firstGuardDraw : random.below(draws);
  if (prob >= firstGuardDraw) {
    kblocktime = random.below(longestGuard);
    Knight.begin(Guard);
  } else if (prob > 0 && dood.move() != Guard) {
    Knight.begin(Punch);
  }
}

void BoxingMatch::startWindUp() {
  ktimer = 0;
  playsweat = sweatDrops;
  Knight.begin(WindUp);
  sweatfx = playWhileHere("sweatsound"_sound);
  add(Sweat);
  Sweat.gotoAndPlay(1);
}

void BoxingMatch::windUp() {
  // Sweat plays on its own. A drop is counted when it shows frame 6, and the fifth turns the
  // wind-up into the super punch.
  if (Sweat.currentFrame() != dropFrame || --playsweat > 0) return;
  Sweat.removeFromParent();
  Knight.begin(SuperPunch);
}

void BoxingMatch::moveKnight() {
  if (Knight.move() == WindUp) windUp();
  // Read after windUp, so that a super punch starts swinging in this same frame, and before the
  // move is carried on, so that the last line knows which move has just ended.
  const Boxer::Move move = Knight.move();
  if (move == Punch || move == SuperPunch) knightPunches();
  // A kblocktime of 35 holds the guard for 34 asks and lowers it on the 35th; 0 and 1 both lower
  // it on the first.
  if (move == Guard) Knight.guard([this] { return --kblocktime > 0; });
  if (Knight.move() != Stand) return;
  // He follows up a punch or a guard at once, but needs a breather after the super punch.
  kstandtime = move == Punch || move == Guard ? thinkingTime : kstandtime + 1;
}

void BoxingMatch::knightPunches() {
  if (!Knight.swing()) return;
  if (Knight.move() == SuperPunch) {
    play("superp"_sound);
    // Goes past hit, so a guard does not help: 12 of 24 is half a full meter.
    dood.hurt(superDamage);
  } else {
    play("gpunch"_sound);
    hit(dood, knightDamage);
  }
}

Channel BoxingMatch::knockOut(Boxer& loser) {
  const bool won = &loser == &Knight;
  fighting = false;
  Sweat.removeFromParent();
  loser.knockDown();
  (won ? dood : Knight).celebrate();
  return play(won ? "boxwinz"_sound : "boxlosez"_sound);
}

void BoxingMatch::nextBout() {
  // The player's boxer is not revived, so he keeps the damage he has taken.
  Knight.revive();
  addAbove(Knight.body, dood.body);
  addAbove(Knight.arm, dood.arm);
  ktimer = 0;
  firstmove = fighting = true;
  // The hero comes out with his guard up, until the finger says otherwise.
  dood.begin(Stand);
  // Relies on the Stand just set, since press begins no move from any other.
  press(onTheHero);
}

}  // namespace zv
