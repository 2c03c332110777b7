#include "lands/eaternia/spice_plan.h"

#include <cmath>
#include <limits>
#include <utility>

namespace zv {
namespace {

constexpr double closeCall = 44;  // how near a shot may pass a spice that nobody wants

bool isWanted(const SpiceSight& seen, const SeenSpice& spice) { return seen.wanted[spice.kind - 1] > 0; }

// Where a spice seen `ago` frames back will be, by the way it was going then, `ahead` frames from now.
Point guess(const SeenSpice& spice, int ago, int ahead) { return spice.at + spice.step * (ago + ahead); }

// The tap that meets the spice, and the frames that the shot takes to get there.
std::optional<std::pair<Point, int>> aimAt(const SeenSpice& target, int ago) {
  for (int frames = 1; frames < 30; ++frames) {
    const Point there = guess(target, ago, frames);
    const Point way = there - SpiceInvaders::launchPoint;
    if (way.y >= 0 || there.x < 0 || there.x > 960) return std::nullopt;
    if (std::hypot(way.x, way.y) <= SpiceInvaders::shotSpeed * frames) return std::pair{there, frames};
  }
  return std::nullopt;
}

// Whether a shot toward that point passes no spice that no jar wants, all the way off the screen.
bool clearWay(const SpiceSight& seen, int ago, Point toward) {
  const Point way = toward - SpiceInvaders::launchPoint;
  const double length = std::hypot(way.x, way.y);
  const Point step = way * (SpiceInvaders::shotSpeed / length);
  Point shot = SpiceInvaders::launchPoint;
  for (int frames = 1; shot.y > -12 && shot.x > 0 && shot.x < 960; ++frames) {
    shot = shot + step;
    for (const SeenSpice& spice : seen.spices) {
      if (isWanted(seen, spice)) continue;
      const Point there = guess(spice, ago, frames);
      if (std::hypot(there.x - shot.x, there.y - shot.y) < closeCall) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Point> spiceTap(const SpiceSight& seen, int ago, bool forTheRecipe) {
  std::optional<Point> tap;
  std::pair<int, double> soonest{std::numeric_limits<int>::max(), 0};  // frames to meet it, and its x
  for (const SeenSpice& spice : seen.spices) {
    if (isWanted(seen, spice) != forTheRecipe || spice.at.x < 40) continue;
    const auto aim = aimAt(spice, ago);
    if (!aim || std::pair{aim->second, -spice.at.x} >= soonest) continue;
    if (forTheRecipe && !clearWay(seen, ago, aim->first)) continue;
    tap = aim->first;
    soonest = {aim->second, -spice.at.x};
  }
  return tap;
}

}  // namespace zv
