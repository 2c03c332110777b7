#include "lands/eaternia/zants_plan.h"

#include <cmath>
#include <utility>

#include "lands/eaternia/zants.h"

namespace zv {
namespace {

// How far a lying bun reaches: its pull, and a bun and a zant touching.
constexpr double reach = ZantGame::pull * 2 + 24;
constexpr int patience = 96;  // frames that he waits for the zants to crowd

// The point at which a bun would catch the most of them, on a grid of 16 points.
std::pair<Point, int> crowdiest(const std::vector<Point>& zants) {
  std::pair<Point, int> best{{480, 320}, 0};
  for (double x = 24; x < 944; x += 16) {
    for (double y = 24; y < 624; y += 16) {
      int count = 0;
      for (const Point zant : zants) count += std::abs(zant.x - x) < reach && std::abs(zant.y - y) < reach;
      if (count > best.second) best = {{x, y}, count};
    }
  }
  return best;
}

}  // namespace

bool isPileBun(Point bun) { return bun.y <= 80 && bun.x >= 840; }

std::optional<Point> BunThrower::target(const std::vector<Point>& zants, int bunsOnPile) {
  const auto [target, caught] = crowdiest(zants);
  const bool enough = caught * bunsOnPile >= static_cast<int>(zants.size());
  if (!enough && ++waited_ <= patience) return std::nullopt;
  waited_ = 0;
  return target;
}

}  // namespace zv
