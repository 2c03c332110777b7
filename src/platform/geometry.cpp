#include "platform/geometry.h"

#include <cmath>
#include <numbers>

namespace zv {
namespace {

// Cosine and sine, exact at the quarter turns so that an upright clip keeps whole-number bounds.
Point unitVector(double degrees) {
  const double quarters = degrees / 90;
  if (quarters == std::floor(quarters)) {
    constexpr Point axes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return axes[static_cast<long long>(quarters) & 3];
  }
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Matrix Matrix::turning(Point at, double scaleX, double scaleY, double degrees) {
  const Point turn = unitVector(degrees);
  return {turn.x * scaleX, turn.y * scaleX, -turn.y * scaleY, turn.x * scaleY, at.x, at.y};
}

}  // namespace zv
