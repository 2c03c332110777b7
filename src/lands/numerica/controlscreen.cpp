/*
 * Lets the player turn four reflectors whose angles live in the world and are changed there in
 * place. The pointer callbacks record what is held and selected; updateScene() does the turning, a
 * step a frame while a button is held. A press on the exit only sets done, and the next update
 * leaves for the hall.
 */
#include "lands/numerica/controlscreen.h"

#include <cmath>

namespace zv {
namespace {

constexpr BalloonId howToAim = 273_balloon;
constexpr double padFacingAtRest = 180;  // drawn like the hall's mirrors

}  // namespace

// Counts in halves: 270.5 doubles to 541, an odd number, and so prints as 270 and ".5".
std::string angleText(double angle) {
  const long halves = std::lround(angle * 2);
  return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

void controlscreen::sceneset() {
  Proxy.visible = false;
  add(Proxy);
  add(Background);
  add(Left);
  add(Right);
  add(Exit);
  for (std::size_t index = 0; index < Pads.size(); ++index) {
    Pads[index].gotoAndStop(1);
    Pads[index].rotation = padFacingAtRest - *angles_[index];
    add(Pads[index]);
  }
  add(Static);
  Background.field("control").text = "tap a reflector";
  balloons.say(howToAim);
  fx = playWhileHere("mirrorrotate"_sound, loopForever);
  // The loop runs from the start but mute; turn() raises it and a release silences it.
  fx.setVolume(0);
}

void controlscreen::onPress(Point point) {
  pointer = point;
  Proxy.moveTo(point);
  clicked = true;
  for (int number = 1; number <= static_cast<int>(Pads.size()); ++number) {
    if (Proxy.boxMeets(Pads[number - 1])) select(number);
  }
  if (Proxy.boxMeets(Exit)) {
    done = true;
    world.firedparticle = true;
    if (!std::exchange(buttonclicked, true)) play("decimalclick"_sound);
  }
}

void controlscreen::select(int number) {
  padswitch = number;
  showAngle();
  if (std::exchange(buttonclicked, true)) return;
  for (Clip& pad : Pads) pad.gotoAndStop(1);
  Pads[number - 1].gotoAndStop(2);
  play("decimalclick"_sound);
}

void controlscreen::onRelease(Point) {
  clicked = false;
  buttonclicked = false;
  fx.setVolume(0);
  Proxy.moveTo({0, 0});
}

void controlscreen::updateScene() {
  if (clicked) {
    Proxy.moveTo(pointer);
    const bool onLeft = Proxy.boxMeets(Left);
    if (onLeft && padswitch != 0 && angle(padswitch) < pads[padswitch - 1].highest) turn(turnStep);
    // This comes before the right button is tried, so that turn() can raise the hum again in the
    // same frame; placed after it, a right turn would be mute.
    if (!onLeft) fx.setVolume(0);
    if (Proxy.boxMeets(Right) && padswitch != 0 && angle(padswitch) > pads[padswitch - 1].lowest) {
      turn(-turnStep);
    }
  }
  if (done) {
    fx.setVolume(0);
    fx.stop();
    leaveTo(SceneId::Numerica3, backInTheHall);
  }
}

// A rising angle turns the pad counterclockwise, against the display's sense.
void controlscreen::turn(double by) {
  *angles_[padswitch - 1] += by;
  // Keeps the rotation at 180 minus the angle, as sceneset() set it: going from 270 to 270.5 takes
  // it from -90 to -90.5.
  Pads[padswitch - 1].rotation -= by;
  showAngle();
  fx.setVolume(1);
}

void controlscreen::showAngle() {
  Background.field("control").text =
      "#" + std::to_string(padswitch) + " angle= " + angleText(angle(padswitch));
}

}  // namespace zv
