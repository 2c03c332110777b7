#include "shell/steering.h"

#include <cmath>
#include <numbers>
#include <span>

namespace zv {
namespace {

constexpr int reach = 10;
constexpr int padDeadRadius = 35;

// A range of whole degrees, counted from the +b axis towards the +a axis, and the signs of its step.
struct Sector {
  int from, to;
  int b, a;
};

constexpr Sector eightWays[] = {{0, 22, 1, 0},     {23, 66, 1, 1},    {67, 111, 0, 1},
                                {112, 156, -1, 1}, {157, 201, -1, 0}, {202, 246, -1, -1},
                                {247, 291, 0, -1}, {292, 336, 1, -1}, {337, 360, 1, 0}};
// The gaps keep a thumb near a diagonal from pushing a rock the wrong way.
constexpr Sector fourWays[] = {
    {0, 39, 1, 0}, {50, 129, 0, 1}, {140, 219, -1, 0}, {230, 309, 0, -1}, {320, 360, 1, 0}};

int wholeLength(int a, int b) { return static_cast<int>(std::sqrt(a * a + b * b)); }

// The length is cut to a whole number first, which leans short vectors a little. That is the feel of the
// game.
int wholeDegrees(int a, int b) {
  const double r = wholeLength(a, b);
  const auto angle = [r](int quadrant, int part) {
    return static_cast<int>(90 * quadrant + std::asin(part / r) * 180 / std::numbers::pi);
  };
  if (a <= 0 && b >= 0) return angle(3, b);
  if (a <= 0) return angle(2, -a);
  if (b <= 0) return angle(1, -b);
  return angle(0, a);
}

// `down` is the sign of the a axis on the screen.
Point step(Point offset, int down, Ways ways) {
  const int degree = wholeDegrees(down * static_cast<int>(offset.y), static_cast<int>(offset.x));
  for (const Sector& sector : ways == Ways::Eight ? std::span<const Sector>(eightWays) : fourWays) {
    if (sector.from <= degree && degree <= sector.to) return Point{sector.b, down * sector.a} * walkingSpeed;
  }
  return {};
}

}  // namespace

bool withinReach(Point offset) {
  return std::abs(static_cast<int>(offset.x)) <= reach && std::abs(static_cast<int>(offset.y)) <= reach;
}

Point stepTowards(Point offset, Ways ways) { return withinReach(offset) ? Point{} : step(offset, -1, ways); }

Point stepByPad(Point offset, Ways ways) {
  const bool dead = wholeLength(static_cast<int>(offset.y), static_cast<int>(offset.x)) <= padDeadRadius;
  return dead ? Point{} : step(offset, 1, ways);
}

}  // namespace zv
