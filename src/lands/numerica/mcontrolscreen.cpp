/*
 * Flies a particle, frame by frame, against four draggable mirrors, the walls and a target.
 * Closing the opening balloon calls begin, which starts the clock; from then on updateScene speeds
 * the particle up, moves it, and settles the frame as a lost shot, a won round, the end of the
 * game or nothing. Lost shots and won rounds both go through relaunch, which resets speed, clock
 * and mirror hits together. Once `lose` is set, neither the flight nor the dragging goes on.
 */
#include "lands/numerica/mcontrolscreen.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr BalloonId howToPlay = 510_balloon;
constexpr double mirrorFacingAtRest = 360;  // these mirrors are drawn looking right
constexpr double heldAlpha = 0.5;
constexpr double slowest = 4;
constexpr int swingWidens = 4;
constexpr double roundTextY = 200;
// Seconds into a shot at which the particle speeds up by one.
constexpr std::array<double, 4> speedSteps{2, 4, 6, 8};

// Cuts toward zero to a multiple of 8: 443 gives 55.375, then 55, then 440.
double snapped(double coordinate) { return std::trunc(coordinate / 8) * 8; }

}  // namespace

mcontrolscreen::mcontrolscreen(zelvane& owner, Point entryPoint) : Scene(owner, entryPoint) {
  drawTargetCentre();
  for (std::size_t index = 0; index < Mirrors.size(); ++index) {
    Mirrors[index].moveTo(starts[index]);
    Mirrors[index].aim(mirrorFacingAtRest);
  }
  Dot.con = slowest;
}

void mcontrolscreen::sceneset() {
  show("mcontrolscreenbg"_art);
  Proxy.visible = false;
  add(Proxy);
  add(Target);
  add(Walls);
  for (MirrorClips& mirror : Mirrors) {
    mirror.face.gotoAndStop(1);
    add(mirror.face);
    add(mirror.back);
  }
  add(Static);
  add(Dot.dot);
  balloons.say(howToPlay, [this] { begin(); });
  replay.begin();
}

// The closing of the opening balloon charges the first decimal.
void mcontrolscreen::begin() {
  --points;
  // Without this, the time spent on the balloon would count as flight and the speed steps would
  // come too early.
  starttime = world.platform.now();
  announce("round " + std::to_string(score + 1), roundTextY);
  showDecimals();
}

void mcontrolscreen::onPress(Point point) {
  if (lose) return;
  Proxy.moveTo(point);
  letGo();
  for (std::size_t index = 0; index < Mirrors.size(); ++index) {
    MirrorClips& mirror = Mirrors[index];
    if (!Proxy.boxMeets(mirror.face)) continue;
    // Stored as index + 1, so that 0 can mean no mirror is held. Where faces overlap under the
    // pointer, the lowest index wins.
    has = static_cast<int>(index) + 1;
    mirror.face.alpha = mirror.back.alpha = heldAlpha;
    grab = point - mirror.face.position();
    // Static was added after all the mirrors, so putting the pair just below it lifts the held
    // mirror over the other three while Static stays on top.
    addBelow(mirror.face, Static);
    addBelow(mirror.back, Static);
    play("decimalshot"_sound);
    return;
  }
}

void mcontrolscreen::onMove(Point point) {
  if (has == 0 || lose) return;
  const Point place = point - grab;
  Mirrors[has - 1].moveTo({std::clamp(snapped(place.x), mirrorRange.left, mirrorRange.right),
                           std::clamp(snapped(place.y), mirrorRange.top, mirrorRange.bottom)});
}

void mcontrolscreen::letGo() {
  has = 0;
  for (MirrorClips& mirror : Mirrors) mirror.face.alpha = mirror.back.alpha = 1;
}

void mcontrolscreen::updateScene() {
  if (!playing()) return;
  speedUp();
  Dot.step();
  // When mirrorsStep answers false it has already charged the shot, so the wall test is skipped
  // and one shot cannot cost two decimals.
  if (mirrorsStep() && touching(Dot.dot, Walls)) loseShot();
  if (points <= 0) return gameOver(false);
  if (movetime) swingTarget();
  if (!Dot.touches(Target)) return;
  if (std::ranges::all_of(Mirrors, &MirrorClips::hit)) return winRound();
  gameOver(true);
}

// By the clock, not by frames, so that it goes on while a mirror is dragged.
void mcontrolscreen::speedUp() {
  const double age = static_cast<double>(world.platform.now() - starttime) / 1000;
  // The flags in sb let each step count once a shot: 5 seconds in, the steps at 2 and 4 have
  // raised con from 4 to 6.
  for (std::size_t step = 0; step < speedSteps.size(); ++step) {
    if (age > speedSteps[step] && !sb[step]) {
      sb[step] = true;
      ++Dot.con;
    }
  }
}

// The first mirror's face is tested before its back, the others' backs first. A face sends the particle on
// at every frame that it touches it.
bool mcontrolscreen::mirrorsStep() {
  for (std::size_t index = 0; index < Mirrors.size(); ++index) {
    // While held, a mirror neither turns the particle nor stops it, and cannot be marked as hit.
    if (held(static_cast<int>(index))) continue;
    MirrorClips& mirror = Mirrors[index];
    const bool faceFirst = index == 0;
    if (!faceFirst && Dot.touches(mirror.back)) return shotLost();
    if (Dot.touches(mirror.face)) {
      mirror.hit = true;
      mirror.face.gotoAndStop(2);
      Dot.bounceOff(mirror.angle);
      play("hitmirror"_sound);
    }
    if (faceFirst && Dot.touches(mirror.back)) return shotLost();
  }
  return true;
}

bool mcontrolscreen::shotLost() {
  loseShot();
  return false;
}

void mcontrolscreen::swingTarget() {
  Target.x += swing.x;
  // In the first swinging round limits is 12, so x turns back at 25 from the centre. The next
  // frame brings it to 24, which is within the bound, so it does not flip again.
  if (std::abs(Target.x - spc.x) > 2 * limits) swing.x = -swing.x;
  Target.y += swing.y;
  if (std::abs(Target.y - spc.y) > limits) swing.y = -swing.y;
}

void mcontrolscreen::relaunch() {
  Dot.relaunch(launch);
  Dot.dot.visible = true;
  for (MirrorClips& mirror : Mirrors) {
    mirror.hit = false;
    mirror.face.gotoAndStop(1);
  }
  Dot.con = slowest;
  sb = {};
  starttime = world.platform.now();
  play("decimalshot"_sound);
}

void mcontrolscreen::loseShot() {
  play("hitwall"_sound);
  relaunch();
  --points;
  showDecimals();
}

void mcontrolscreen::winRound() {
  ++score;
  movetime = true;
  limits += swingWidens;
  announce("round " + std::to_string(score + 1), roundTextY);
  // Only the first round loses a decimal to begin and so ends on its fourth lost shot; later
  // rounds start with the full five.
  points = decimalsARound;
  showDecimals();
  play("decimalwin"_sound);
  relaunch();
  drawTargetCentre();
}

void mcontrolscreen::gameOver(bool tooEarly) {
  announce("game over!", roundTextY);
  if (tooEarly) Dot.dot.visible = false;
  lose = true;
  letGo();
  replay.gameOver(play("dumplose"_sound, 3), score);
}

void mcontrolscreen::drawTargetCentre() {
  // Centres fall on the grid, with x from 240 to 792 and y from 128 to 440.
  spc = {240.0 + grid * random.below(70), 128.0 + grid * random.below(40)};
  Target.moveTo(spc);
}

void mcontrolscreen::showDecimals() { replay.show("decimals = " + std::to_string(points)); }

}  // namespace zv
