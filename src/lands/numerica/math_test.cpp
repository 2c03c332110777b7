/*
 * Sets sums, takes the typed answer and runs the clock, leaving it to a derived class to call
 * countDown() each frame and to act once done is set. Enter and the clock set the same flag, after
 * which presses type nothing until nextSum() clears it.
 */
#include "lands/numerica/math_test.h"

#include <cmath>

namespace zv {
namespace {

constexpr int ticksPerSum = 6;

}  // namespace

MathTest::MathTest(zelvane& owner, Point entryPoint) : Scene(owner, entryPoint) {
  drawSum();
  for (const Key& key : keys) Keypad.emplace_back(display, key.art, key.place).gotoAndStop(1);
}

void MathTest::drawSum() {
  // The + 1 puts largestTerm itself within reach: a draw of 0.995 gives 98.505, floored to 98.
  number1 = static_cast<int>(std::floor(random.uniform() * (largestTerm + 1)));
  number2 = static_cast<int>(std::floor(random.uniform() * (largestTerm + 1)));
}

void MathTest::addScreen() {
  dood.visible = false;
  add(dood);
  add(Numbertestbg);
  for (Clip& key : Keypad) add(key);
}

void MathTest::countDown() {
  --gametime;
  writeDisplay();
  // The flag keeps the ticking from starting anew each frame; nextSum() resets it for a fresh run.
  if (!std::exchange(starttimer, true)) soundtimer = playWhileHere("numbertimer"_sound, ticksPerSum);
  if (gametime <= 0) done = true;
}

void MathTest::writeDisplay() {
  Numbertestbg.field("numberz").text =
      std::to_string(number1) + "+" + std::to_string(number2) + "=" + numberinput;
}

void MathTest::nextSum() {
  drawSum();
  numberinput.clear();
  writeDisplay();
  gametime = timeAllowed;
  stopTicking();
  starttimer = false;
  done = false;
}

// Only the "1" reacts to its drawn shape alone; the others to their whole square.
void MathTest::onPress(Point point) {
  dood.moveTo(point);
  if (done) return;
  dood.visible = true;
  for (std::size_t index = 0; index < Keypad.size(); ++index) {
    const Clip& key = Keypad[index];
    const bool onIt = index == 0 ? touching(dood, key) : dood.boxMeets(key);
    if (!onIt) continue;
    hit(keys[index]);
    // One press types at most one key, the first that it meets in the order of keys.
    break;
  }
  dood.visible = false;
}

void MathTest::hit(const Key& key) {
  clicksound = world.platform.audio.play("keysound"_sound);
  if (key.typed == clearKey) {
    numberinput.clear();
  } else if (key.typed == enterKey) {
    done = true;
  } else {
    numberinput += key.typed;
  }
}

}  // namespace zv
