#pragma once

#include <optional>

#include "platform/geometry.h"

// How a player of the oven fix, who sees only the screen, decides where to tap. The scripted player and the
// child player both knock by it, each with his own eyes and aim.

namespace zv {

inline constexpr int ovenHowToFix = 209;
inline constexpr int ovenBlewUp = 210;
inline constexpr int tapGap = 5;  // frames between two taps of a finger

// One glance at the oven's face.
struct OvenSight {
  Point valve;
  Point crosshair;
};

// By two glances a frame apart, the latest of them `lag` frames old: the valve, if he reckons that it is
// under the crosshair by now, else the bolt that pulls the crosshair nearest to where the valve is going.
// None if no bolt brings it nearer.
std::optional<Point> ovenTap(const OvenSight& before, const OvenSight& now, int lag);

}  // namespace zv
