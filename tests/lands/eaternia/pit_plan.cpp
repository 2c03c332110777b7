#include "lands/eaternia/pit_plan.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr double leftmost = 224, rightmost = 736;  // what he keeps to, clear of the walls
constexpr int lookAhead = 48;                      // frames
constexpr double berth = 64;                       // of a piece's middle from his, across
constexpr double level = 56;                       // of a piece's middle from his, up or down, to hit him
constexpr Point unknownStep{0, -6};                // of a piece that has just come into sight

// How much he stands to be hit at that x.
double danger(const PitSight& seen, double x) {
  double risk = 0;
  for (const FallingJunk& piece : seen.junk) {
    const Point step = piece.step.value_or(unknownStep);
    for (int frame = 0; frame < lookAhead; ++frame) {
      const Point then = piece.middle + step * frame;
      if (std::abs(then.y - seen.figure.y) > level) continue;
      const double across = std::abs(then.x - x);
      if (across < berth) risk += (berth - across) * (lookAhead - frame);
    }
  }
  return risk;
}

}  // namespace

double dodgingX(const PitSight& seen) {
  double bestX = seen.figure.x;
  double lowest = 1e18;
  for (double x = leftmost; x <= rightmost; x += 8) {
    // Junk turns back off the walls where nobody can foresee it, so he keeps off them too.
    const double nearWall = std::max(0.0, x - 640) + std::max(0.0, 320 - x);
    double cost =
        danger(seen, x) + std::abs(x - seen.figure.x) * 2 + std::abs(x - 480) * 0.5 + nearWall * nearWall * 4;
    if (seen.chalice && seen.chalice->y > seen.figure.y) cost += std::abs(x - seen.chalice->x) * 4;
    if (cost < lowest) lowest = cost, bestX = x;
  }
  return bestX;
}

double collidingX(const PitSight& seen) {
  double nearest = seen.figure.x;
  double best = 1e9;
  for (const FallingJunk& piece : seen.junk) {
    const double below = piece.middle.y - seen.figure.y;
    if (below > 0 && below < best) best = below, nearest = piece.middle.x;
  }
  return nearest;
}

}  // namespace zv
