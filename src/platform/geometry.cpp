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

Matrix Matrix::placing(Point at, double scaleX, double scaleY, double degrees) {
  if (degrees == 0) return {scaleX, 0, 0, scaleY, at.x, at.y};
  const Point turn = unitVector(degrees);
  return {turn.x * scaleX, turn.y * scaleX, -turn.y * scaleY, turn.x * scaleY, at.x, at.y};
}

Rect Matrix::operator()(const Rect& box) const {
  if (box.empty()) return {tx, ty, tx, ty};
  const auto low = [](double factor, double from, double to) { return std::min(factor * from, factor * to); };
  const auto high = [](double factor, double from, double to) {
    return std::max(factor * from, factor * to);
  };
  return {tx + low(a, box.left, box.right) + low(c, box.top, box.bottom),
          ty + low(b, box.left, box.right) + low(d, box.top, box.bottom),
          tx + high(a, box.left, box.right) + high(c, box.top, box.bottom),
          ty + high(b, box.left, box.right) + high(d, box.top, box.bottom)};
}

Matrix Matrix::inverse() const {
  const double scale = 1 / (a * d - b * c);
  return {d * scale, -b * scale, -c * scale, a * scale, (c * ty - d * tx) * scale, (b * tx - a * ty) * scale};
}

}  // namespace zv
