#include "lands/eaternia/oven_plan.h"

#include <cmath>

#include "lands/eaternia/oven_fix.h"

namespace zv {
namespace {

constexpr double under = 40;  // how near the valve's middle must be to the crosshair's for a knock
constexpr int lead = 8;       // frames ahead of the valve that he pulls the crosshair to
constexpr Point boltMiddle{88, 80};

}  // namespace

std::optional<Point> ovenTap(const OvenSight& before, const OvenSight& now, int lag) {
  const Point step = now.valve - before.valve;
  const Point valve = now.valve + step * lag;
  const Point gap = valve - now.crosshair;
  if (std::abs(gap.x) < under && std::abs(gap.y) < under) return valve;

  const Point wanted = valve + step * lead - now.crosshair;
  double best = std::hypot(wanted.x, wanted.y);
  std::optional<Point> chosen;
  for (const OvenFix::Bolt& bolt : OvenFix::bolts) {
    const Point left = wanted - bolt.pull;
    if (std::hypot(left.x, left.y) < best)
      best = std::hypot(left.x, left.y), chosen = bolt.place + boltMiddle;
  }
  return chosen;
}

}  // namespace zv
