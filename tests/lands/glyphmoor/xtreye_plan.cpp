#include "lands/glyphmoor/xtreye_plan.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zv {
namespace {

constexpr double windowReach = 150;  // how far from the cross a letter can be made out
constexpr double onTarget = 34;      // how near the cross must look to the Z for a tap
constexpr Point route[] = {{860, 140}, {860, 500}, {100, 500}, {100, 140}};

bool near(Point a, Point b) { return std::abs(a.x - b.x) < 24 && std::abs(a.y - b.y) < 24; }

ZHunt::Touch onScreen(Point at, bool tap) {
  return {{std::clamp(at.x, 1.0, 959.0), std::clamp(at.y, 1.0, 630.0)}, tap};
}

}  // namespace

XtreyeSight xtreyeSight(Point cross, Point zMiddle) {
  const bool inLight = std::hypot(zMiddle.x - cross.x, zMiddle.y - cross.y) < windowReach;
  return {cross, inLight ? std::optional(zMiddle) : std::nullopt};
}

ZHunt::Touch ZHunt::next(const XtreyeSight& seen, Point aim) {
  ++sinceTap_;
  if (seen.z) {
    lastSeen_ = seen.z;
    const Point off = *seen.z - seen.cross;
    const bool tap = std::abs(off.x) < onTarget && std::abs(off.y) < onTarget && sinceTap_ >= tapEvery;
    if (tap) sinceTap_ = 0;
    return onScreen(*seen.z + aim, tap);
  }
  if (lastSeen_) {
    if (!near(seen.cross, *lastSeen_)) return onScreen(*lastSeen_ + aim, false);
    lastSeen_.reset();
  }
  if (near(seen.cross, route[leg_])) leg_ = (leg_ + 1) % std::size(route);
  return onScreen(route[leg_] + aim, false);
}

}  // namespace zv
