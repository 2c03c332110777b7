#include "lands/techville/race_plan.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

// Where the racebg's stripes and marks stand, as boxes that the blue car's middle passes through.
constexpr std::array<Rect, 4> bendStretches{{
    {560, 470, 960, 640},  // the bottom straight's end and the bottom-right bend
    {744, 300, 960, 470},  // the right side and its top bend, to the mark on the middle straight
    {60, 60, 520, 380},    // the middle straight's end, the inner bend and straight, and the hairpin
    {60, 260, 196, 560},   // the left side's end and the bottom-left bend, to the mark past it
}};

}  // namespace

bool RaceDriver::amongBends(Point car) {
  // The left side above its stripe is a straight, though the hairpin's box reaches over it.
  if (car.x < 130 && car.y >= 188 && car.y < 260) return false;
  return std::ranges::any_of(bendStretches, [&](const Rect& box) { return box.contains(car); });
}

bool RaceDriver::pedalDown(const RaceSight& sight) const {
  return sight.gauge < (amongBends(sight.car) ? bendGauge_ : straightGauge_);
}

}  // namespace zv
