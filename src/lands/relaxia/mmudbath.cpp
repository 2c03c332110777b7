/*
 * Runs the endless round of hide, rub and find. Each frame of a turn passes the current thing to
 * the base's `rubFrame`, which leads to `found` when it is uncovered or to `batteryDead` when the
 * charge is gone. The end of the find jingle calls `nextTurn`, which hides another thing under
 * fresh mud.
 */
#include "lands/relaxia/mmudbath.h"

#include <cmath>

namespace zv {
namespace {

constexpr BalloonId howToPlay = 491_balloon;

template <std::size_t... Index>
std::array<Clip, sizeof...(Index)> makeThings(const Display& display, std::index_sequence<Index...>) {
  return {Clip(display, mmudbath::thingArt[Index])...};
}

}  // namespace

mmudbath::mmudbath(zelvane& owner, Point entryPoint)
    : MudRubbing(owner, entryPoint),
      THINGS(makeThings(display, std::make_index_sequence<thingArt.size()>{})) {
  hideThing();
}

void mmudbath::sceneset() {
  setBath(current());
  balloons.say(howToPlay, [this] {
    showScore();
    play("bsplat"_sound, 2);
  });
  addGauge();
  replay.begin();
}

void mmudbath::hideThing() {
  chosething = static_cast<std::size_t>(random.below(static_cast<int>(THINGS.size())));
  Clip& thing = current();
  thing.gotoAndStop(1);
  // A thing 80 points wide leaves 106 columns, so its x runs from 16 to 856 in steps of 8.
  const double columns = 116 - thing.width() / cell;
  const double rows = 56 - thing.height() / cell;
  thing.moveTo(
      {16 + cell * std::floor(random.uniform() * columns), 16 + cell * std::floor(random.uniform() * rows)});
}

void mmudbath::updateScene() {
  if (phase != Phase::Turn) return;
  // The find is tested before the charge, so a rub that spends the last charge still wins, though
  // it adds 0 to the score.
  if (rubFrame(current())) return found();
  if (charge() <= 0) batteryDead();
}

// The charge left after this frame's rub is the find's score.
void mmudbath::found() {
  phase = Phase::Found;
  announce("found it!");
  score_ += charge();
  ++finds_;
  hushVacuum();
  afterSound(play("gamedoodwon"_sound), [this] { nextTurn(); });
}

void mmudbath::nextTurn() {
  phase = Phase::Turn;
  // Turns start with 250, 245, 240 and so on, and stay at 50 from the fortieth find.
  if (batmax > leastCharge) batmax -= chargeLost;
  gametime = batmax;
  play("bsplat"_sound, 2);
  // This must come before `hideThing`, which changes what `current` returns.
  current().removeFromParent();
  hideThing();
  refill();
  addBelow(current(), mudLayer());
  showCharge();
  showScore();
}

// The thing shows itself over the mud while the loss jingle plays, and hides again under the retry panel.
void mmudbath::batteryDead() {
  phase = Phase::Dead;
  add(current());
  announce("battery dead!", 200);
  hushVacuum();
  replay.gameOver(play("gamedoodlost"_sound), score_, [this] { addBelow(current(), mudLayer()); });
}

}  // namespace zv
