/*
 * Moves the valve, crosshair, bolts and steam that both oven games share. A derived class calls
 * `addOven` once, `playFrame` for each frame of play and `tapAt` for each tap, and learns of a
 * blow through `valveHit`. The meter is simply the x of `PM`: it climbs with play, drops with a
 * blow, and sets how often steam comes.
 */
#include "lands/eaternia/oven_fix.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr Rect valveRange{160, 160, 800, 480};
constexpr Rect crosshairRange{88, 72, 880, 584};
constexpr Point middle{480, 320};
constexpr double drift = 3;
constexpr int hitShows = 8;  // frames of play
constexpr int boltTurned = 8;
constexpr double cloudRise = 24;
constexpr double cloudGone = -200;
constexpr int knock = 64;

// A step of the valve on one axis: -3 to 3, never 0.
double drawSpeed(Random& random, double instead) {
  // `trunc` cuts towards zero, so a draw of 0.5 gives 0.5, then 0, and `instead` is used to keep
  // the valve moving on this axis.
  const double speed = std::trunc(random.uniform() * 7 - 3);
  return speed == 0 ? instead : speed;
}

// The fuller the meter, the more often it lets off steam.
int steamGap(double meter) {
  if (meter < -500) return 36;
  if (meter < -100) return 24;
  return 12;
}

double sign(double value) { return (value > 0) - (value < 0); }

}  // namespace

OvenFix::OvenFix(zelvane& owner, Point entryPoint) : Scene(owner, entryPoint) {
  pressStep = {drawSpeed(random, 1), drawSpeed(random, -1)};
  // He starts level with the middle across, so there is no sideways drift until a bolt or steam
  // shifts the crosshair; up or down it drifts at once.
  Cross.moveTo({480, random.below(2) == 0 ? 408.0 : 128.0});
  placeValve();
  for (const Bolt& bolt : bolts) Bolts.emplace_back(display, "bolt"_art, bolt.place).gotoAndStop(1);
}

void OvenFix::placeValve() { Press.moveTo({120.0 + random.below(760), 120.0 + random.below(400)}); }

void OvenFix::addOven(const Action& underCrosshair) {
  playWhileHere("oven"_sound, loopForever);
  POINT.visible = false;
  add(POINT);
  add(Ovenfixbg);
  add(PM);
  for (Clip& bolt : Bolts) add(bolt);
  add(Ovenfixup);
  Press.gotoAndStop(1);
  add(Press);
  if (underCrosshair) underCrosshair();
  add(Cross);
}

bool OvenFix::tapAt(Point point) {
  POINT.moveTo(point);
  POINT.visible = true;
  const bool hit = POINT.boxMeets(Press) && touching(POINT, Press) && touching(Cross, Press);
  if (hit) {
    play("hammer"_sound);
    Press.gotoAndStop(2);
    // The relief comes before `valveHit`, which therefore reads the meter after the blow and may
    // still hide the valve or reset the meter.
    PM.x -= hitRelief;
    placeValve();
    valveHit();
  } else {
    for (std::size_t index = 0; index < Bolts.size(); ++index) {
      Clip& bolt = Bolts[index];
      if (!POINT.boxMeets(bolt) || !touching(POINT, bolt)) continue;
      bolt.gotoAndPlay(2);
      play("ratchet"_sound);
      Cross.moveBy(bolts[index].pull);
    }
  }
  POINT.visible = false;
  return hit;
}

void OvenFix::playFrame(double climb) {
  Press.moveBy(pressStep);
  PM.x += climb;
  // `wtime` counts down only while the struck picture shows. A second blow in that time does not
  // start the count afresh.
  if (Press.currentFrame() == 2 && --wtime == 0) {
    wtime = hitShows;
    Press.gotoAndStop(1);
  }
  keepValveIn(pressStep);
  Press.rotation += 90;
  driftCrosshair();
  for (Clip& bolt : Bolts) {
    if (bolt.currentFrame() == boltTurned) bolt.gotoAndStop(1);
  }
  // Steam knocks the crosshair after this clamp, so it can stand outside the range until the next
  // frame brings it back.
  Cross.moveTo({std::clamp(Cross.x, crosshairRange.left, crosshairRange.right),
                std::clamp(Cross.y, crosshairRange.top, crosshairRange.bottom)});
  // The count is set to the gap and lowered in the same frame, so a gap of 24 brings the next
  // cloud exactly 24 frames later.
  if (cloudtime == 0) steam();
  // Clouds start at one height and rise alike, so the oldest, at the front, is the first to pass
  // out of sight.
  for (Clip& cloud : cloudstore) cloud.y -= cloudRise;
  while (!cloudstore.empty() && cloudstore.front().y < cloudGone) cloudstore.pop_front();
  --cloudtime;
}

// A valve put beyond a bound stays there on that axis, turning back and forth, until the next blow.
void OvenFix::keepValveIn(Point step) {
  if (Press.x > valveRange.right || Press.x < valveRange.left) {
    // At x 799 with a speed of 3 the valve reaches 802, is put back to 799 and leaves at -3.
    Press.x -= step.x;
    pressStep.x = -pressStep.x;
  }
  if (Press.y > valveRange.bottom || Press.y < valveRange.top) {
    Press.y -= step.y;
    pressStep.y = -pressStep.y;
  }
}

void OvenFix::driftCrosshair() {
  Cross.moveBy({sign(Cross.x - middle.x) * drift, sign(Cross.y - middle.y) * drift});
}

void OvenFix::steam() {
  Clip& cloud =
      cloudstore.emplace_back(display, "poof"_art, Point{static_cast<double>(random.below(900)), 640});
  add(cloud);
  play("_break"_sound);
  // The knock is -64 to 63 on each axis.
  Cross.x += random.below(2 * knock) - knock;
  Cross.y += random.below(2 * knock) - knock;
  cloudtime = steamGap(PM.x);
}

void OvenFix::stopBolts() {
  for (Clip& bolt : Bolts) bolt.stop();
}

}  // namespace zv
