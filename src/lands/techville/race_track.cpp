#include "lands/techville/race_track.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace zv {

// A stretch of one axis, each end in or out exactly as the lane needs, so that a car passes from one
// block to the next without a gap and without standing in two.
namespace {

struct Span {
  double low;
  double high;
  bool lowIn = true;
  bool highIn = false;

  constexpr bool holds(double value) const {
    return (lowIn ? value >= low : value > low) && (highIn ? value <= high : value < high);
  }
};

constexpr Span from(double low, double high) { return {low, high, true, false}; }   // low <= v < high
constexpr Span after(double low, double high) { return {low, high, false, true}; }  // low < v <= high
constexpr Span between(double low, double high) { return {low, high, false, false}; }
constexpr Span through(double low, double high) { return {low, high, true, true}; }

enum class Stretch { Bend, Straight, LeftStraight };

// Points a frame for the five bands of the gauge above empty; a bend's top band spins the car.
constexpr std::array<int, 5> straightSpeeds{4, 8, 12, 16, 20};
constexpr std::array<int, 5> leftStraightSpeeds{4, 6, 8, 16, 20};  // the left side is narrow and bumpy
constexpr std::array<int, 5> bendSpeeds{2, 4, 6, 8, 0};

// 0 for an empty gauge, then 1 to 5.
int band(int accelerator) {
  if (accelerator == 0) return 0;
  if (accelerator <= 8) return 1;
  if (accelerator <= 17) return 2;
  if (accelerator <= 26) return 3;
  if (accelerator < RaceTrack::spinsFrom) return 4;
  return 5;
}

constexpr std::array<SoundName, 5> engines{"en1"_sound, "en2"_sound, "en3"_sound, "en4"_sound, "en5"_sound};

constexpr int bottomStraight = 10;  // the blue car's, where it crosses the line
constexpr int redBottomLeftBend = 0;
constexpr int redBottomStraight = 11;
constexpr int redTopRunUp = 19;

// The red car's speed on the bottom straight, by how often it has driven there: it pulls away once.
int redRunUp(int counter) {
  if (counter <= 4) return 4;
  if (counter <= 8) return 8;
  if (counter <= 12) return 12;
  return 16;
}

struct Blue {
  Span x, y;
  Stretch stretch;
  int heading;
  Point snap;
  Point direction;

  bool holds(Point place) const { return x.holds(place.x) && y.holds(place.y); }
  bool bend() const { return stretch == Stretch::Bend; }
  int speed(int accelerator) const {
    const int which = band(accelerator);
    if (which == 0) return 0;
    const auto& speeds = stretch == Stretch::Bend       ? bendSpeeds
                         : stretch == Stretch::Straight ? straightSpeeds
                                                        : leftStraightSpeeds;
    return speeds[which - 1];
  }
};

struct Red {
  Span x, y;
  Point velocity;
  int heading;
  std::optional<Point> snap;  // where it is put as it comes in
  bool snapsFirst = false;    // before its first move there, else after it

  bool holds(Point place) const { return x.holds(place.x) && y.holds(place.y); }
};

// The inner lane, in the order tested: each block leads into one tested before it, but for the bottom-left
// bend, which leads into the bottom straight, so that both act in the frame that it is left.
const std::array<Blue, 11> blueLane{{
    {from(96, 168), from(456, 520), Stretch::Bend, 8, {104, 456}, {1, 1}},
    {from(88, 112), from(160, 456), Stretch::LeftStraight, 7, {96, 160}, {0, 1}},
    {after(96, 160), after(40, 160), Stretch::Bend, 6, {152, 104}, {-1, 1}},
    {between(160, 296), after(40, 184), Stretch::Bend, 4, {240, 184}, {-1, -1}},
    {from(228, 296), after(184, 296), Stretch::Straight, 3, {240, 288}, {0, -1}},
    {after(228, 288), after(296, 344), Stretch::Bend, 4, {288, 344}, {-1, -1}},
    {after(288, 800), between(264, 432), Stretch::Straight, 5, {800, 344}, {-1, 0}},
    {between(800, 944), after(256, 408), Stretch::Bend, 4, {856, 408}, {-1, -1}},
    {from(856, 944), after(408, 456), Stretch::Straight, 3, {856, 456}, {0, -1}},
    {from(792, 944), between(456, 608), Stretch::Bend, 2, {792, 528}, {1, -1}},
    {from(168, 792), between(480, 768), Stretch::Straight, 1, {168, 520}, {1, 0}},
}};

// The outer lane. The bottom straight's speed is the red car's run-up.
const std::array<Red, 12> redLane{{
    {between(16, 96), from(520, 584), {8, 8}, 8, Point{48, 536}},
    {between(16, 104), from(88, 520), {0, 16}, 7},
    {after(16, 64), between(40, 88), {-8, 8}, 6, Point{56, 72}},
    {after(64, 240), from(56, 128), {-16, 0}, 5, Point{232, 64}},
    {through(248, 304), after(56, 128), {-8, -8}, 4, Point{288, 104}},
    {through(216, 304), through(144, 240), {0, -16}, 3},
    {after(216, 344), between(240, 344), {-8, -8}, 4, Point{344, 280}, true},
    {after(344, 856), from(288, 344), {-16, 0}, 5},
    {between(856, 944), after(288, 360), {-8, -8}, 4, Point{912, 344}, true},
    {from(856, 944), after(360, 520), {0, -16}, 3},
    {from(848, 944), between(520, 608), {8, -8}, 2, Point{864, 576}},
    {from(96, 848), between(504, 768), {0, 0}, 1},
}};

}  // namespace

void RaceTrack::setTrack() {
  add(dood);
  add(Racebg);
  add(Finishline);
  add(Racecar1);
  add(Racecar2);
  add(Speedcover);
  add(Light);
  add(Gaspedal);
  Racecar1.gotoAndStop(1);
  Racecar2.gotoAndStop(1);
  Light.gotoAndStop(1);
  Speedcover.alpha = 0.9;
  Racebg.field("redlap").text = "0";
  Racebg.field("bluelap").text = "0";
  blueen = playWhileHere("en1"_sound, 999);
}

void RaceTrack::startCountdown() {
  phase_ = Phase::Countdown;
  lightbegin = true;
}

void RaceTrack::stopRace() {
  phase_ = Phase::Over;
  blueen.stop();
  Racecar2.stop();
}

int RaceTrack::spinFramesIn(int) const { return spinFrames; }

// The probe stands where the finger landed; the pedal takes it if their boxes meet. Once the race is over the
// pedal is dead, and only springs back up if it was held.
void RaceTrack::onPress(Point point) {
  if (phase_ == Phase::Over) return;
  dood.moveTo(point);
  if (!dood.boxMeets(Gaspedal)) return;
  gas = true;
  brake = false;
  Gaspedal.gotoAndStop(2);
}

void RaceTrack::onRelease(Point) {
  gas = false;
  brake = true;
  Gaspedal.gotoAndStop(1);
}

void RaceTrack::updateScene() {
  if (phase_ == Phase::Countdown && lightbegin) countdownStep();
  if (phase_ != Phase::Racing || balloons.open()) return;
  beforeMoves();
  driveBlue();
  driveRed();
  tuneEngine();
  afterMoves();
  Racebg.field("redlap").text = std::to_string(rlap);
  Racebg.field("bluelap").text = std::to_string(blap);
  afterRace();
}

// Two beeps, each lighting the next lamp as it ends, then the start, from whose first sound the race runs.
void RaceTrack::countdownStep() {
  lightbegin = false;
  if (Light.currentFrame() < 3) {
    afterSound(play("_light1"_sound), [this] {
      Light.gotoAndStop(Light.currentFrame() + 1);
      lightbegin = true;
    });
    return;
  }
  afterSound(play("_light2"_sound), [this] { Light.gotoAndStop(4); });
  phase_ = Phase::Racing;
}

void RaceTrack::driveBlue() {
  for (int index = 0; index < static_cast<int>(blueLane.size()); ++index) {
    const Blue& block = blueLane[index];
    if (!block.holds(Racecar2.position())) continue;
    if (index == bottomLeftBend) blapon = true;
    if (block.bend() && crash) {
      Racecar2.gotoAndStop(Racecar2.currentFrame() % headings + 1);  // round and round
      if (++crashtime < spinFramesIn(index)) continue;
      Racecar2.gotoAndStop(block.heading);
      crashtime = 0;
      crash = false;
    }
    if (Racecar2.currentFrame() != block.heading) {
      Racecar2.gotoAndStop(block.heading);
      Racecar2.moveTo(block.snap);
    }
    stepPedal();
    if (block.bend() && blueac >= spinsFrom) {
      spinOut();
      continue;
    }
    const Point velocity = block.direction * block.speed(blueac);
    Racecar2.moveTo(Racecar2.position() + (index == bottomStraight ? Point{velocity.x, 0} : velocity));
    if (index == bottomStraight && blapon && Racecar2.boxMeets(Finishline)) {
      ++blap;
      blapon = false;
      lapped();
    }
  }
}

void RaceTrack::stepPedal() {
  if (gas && blueac < topAccelerator) ++blueac;
  if (brake && blueac > 0) --blueac;
  Speedcover.x = coverPlace.x + coverStep * blueac;
}

void RaceTrack::spinOut() {
  crash = true;
  blueac = 0;
  Speedcover.x = coverPlace.x;
  play("_crash"_sound, 3);
}

void RaceTrack::driveRed() {
  for (int index = 0; index < static_cast<int>(redLane.size()); ++index) {
    const Red& block = redLane[index];
    if (index == redBottomStraight && !redloop) continue;
    if (!block.holds(Racecar1.position())) continue;
    Point velocity = block.velocity;
    if (index == redBottomStraight) {
      velocity = {redRunUp(redac), 0};
      redac = std::min(redac + 1, redTopRunUp);
    }
    const bool entering = Racecar1.currentFrame() != block.heading;
    if (entering && block.snap && block.snapsFirst) {
      Racecar1.gotoAndStop(block.heading);
      Racecar1.moveTo(*block.snap);
    }
    Racecar1.moveTo(Racecar1.position() + velocity);
    if (entering && block.snap && !block.snapsFirst) {
      Racecar1.gotoAndStop(block.heading);
      Racecar1.moveTo(*block.snap);
    }
    if (!block.snap) Racecar1.gotoAndStop(block.heading);
    if (index == redBottomLeftBend) {
      rlapon = true;
      redloop = false;
    }
    if (index == redBottomStraight && rlapon && Racecar1.boxMeets(Finishline)) {
      ++rlap;
      rlapon = false;
    }
  }
  redloop = true;
}

void RaceTrack::tuneEngine() {
  const int wanted = std::max(band(blueac), 1);
  if (wanted == blueenplay) return;
  blueen.stop();
  blueen = playWhileHere(engines[wanted - 1], 999);
  blueenplay = wanted;
}

}  // namespace zv
