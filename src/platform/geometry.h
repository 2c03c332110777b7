#pragma once

#include <algorithm>
#include <type_traits>

namespace zv {

template <class T>
concept Number = std::is_arithmetic_v<T>;

// A place or an offset, in points of the play area. y grows downwards.
struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(Number auto across, Number auto down)
      : x(static_cast<double>(across)), y(static_cast<double>(down)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Point&) const = default;
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr Rect() = default;
  constexpr Rect(Number auto l, Number auto t, Number auto r, Number auto b)
      : left(static_cast<double>(l)),
        top(static_cast<double>(t)),
        right(static_cast<double>(r)),
        bottom(static_cast<double>(b)) {}

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr bool empty() const { return right <= left || bottom <= top; }
  constexpr Point topLeft() const { return {left, top}; }
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  // Edges count as inside.
  constexpr bool contains(Point p) const {
    return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
  }
  // Edges count as outside, as they do for every exit zone and most buttons.
  constexpr bool strictlyContains(Point p) const {
    return left < p.x && p.x < right && top < p.y && p.y < bottom;
  }
  constexpr bool overlaps(const Rect& other) const { return !intersection(other).empty(); }

  constexpr Rect moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr Rect intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  constexpr Rect united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// The affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, then turns clockwise by `degrees`, then moves. Every pixel test places each ancestor of both
  // sides, so the upright case, nearly all of them, is worked out here in line.
  static Matrix placing(Point at, double scaleX, double scaleY, double degrees) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, at.x, at.y};
    return turning(at, scaleX, scaleY, degrees);
  }

  constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright box around the mapped one.
  constexpr Rect operator()(const Rect& box) const {
    if (box.empty()) return {tx, ty, tx, ty};
    const auto low = [](double factor, double from, double to) {
      return std::min(factor * from, factor * to);
    };
    const auto high = [](double factor, double from, double to) {
      return std::max(factor * from, factor * to);
    };
    return {tx + low(a, box.left, box.right) + low(c, box.top, box.bottom),
            ty + low(b, box.left, box.right) + low(d, box.top, box.bottom),
            tx + high(a, box.left, box.right) + high(c, box.top, box.bottom),
            ty + high(b, box.left, box.right) + high(d, box.top, box.bottom)};
  }
  // Applies `inner` first.
  constexpr Matrix operator*(const Matrix& inner) const {
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  constexpr bool invertible() const { return a * d != b * c; }
  constexpr Matrix inverse() const {
    const double scale = 1 / (a * d - b * c);
    return {
        d * scale, -b * scale, -c * scale, a * scale, (c * ty - d * tx) * scale, (b * tx - a * ty) * scale};
  }

 private:
  static Matrix turning(Point at, double scaleX, double scaleY, double degrees);
};

inline constexpr Rect playArea{0, 0, 960, 640};
inline constexpr int framesPerSecond = 24;

}  // namespace zv
