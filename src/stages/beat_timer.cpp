#include "stages/beat_timer.h"

#include <cmath>

namespace zv {
namespace {

constexpr double millisecondsPerMinute = 60'000;
// A beat is reported this early, so that its solo line is already audible when the phrase begins.
constexpr double lookAhead = 250;
// Except this near the loop's end: the restart is a beat too, and must not be reported twice.
constexpr double lastStretch = 500;

}  // namespace

void BeatTimer::start(double bpm, double loopLength) {
  bpm_ = bpm;
  loopLength_ = loopLength;
  update(0);
}

void BeatTimer::update(double position) {
  position_ = position;
  double currentTime = std::trunc(position);
  if (currentTime < loopLength_ - lastStretch) currentTime += lookAhead;

  const double previous = beatPosition_;
  beatPosition_ = currentTime / (millisecondsPerMinute / bpm_);
  isOnBeat_ = std::trunc(previous) != std::trunc(beatPosition_);
}

double BeatTimer::phase() const { return beatPosition_ - std::trunc(beatPosition_); }

}  // namespace zv
