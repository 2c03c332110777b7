#include "vats_plan.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr Point door{480, 572};
constexpr Rect water{184, 128, 776, 584};  // where his middle can go
constexpr double reached = 20;
constexpr int lookAhead = 20;       // frames
constexpr double swimSpeed = 4;     // points a frame
constexpr double halfWidths = 40;   // of him and a baby across, with a little to spare
constexpr double halfHeights = 48;  // and up and down
constexpr double berth = 36;        // clear of a baby's reach
constexpr double fingerReach = 160;

// The eight ways a finger can send him, and holding still.
constexpr Point ways[] = {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

}  // namespace

VatCourse::VatCourse(int vat) {
  switch (vat) {
    case 1:
      marks_ = {{{192, 560}, 0}, {{200, 360}}, {{200, 168}, 2}, {{568, 176}, 1}};
      walls_ = {{688, 528, 800, 616}, {168, 568, 216, 616}};
      break;
    case 2:
      marks_ = {{{368, 176}, 0}, {{464, 152}, 1}, {{552, 176}, 2}};
      walls_ = {{248, 404, 292, 616}, {636, 96, 684, 308}, {688, 528, 800, 616}};
      break;
    default:
      marks_ = {{{329, 480}, 0}, {{584, 480}, 1}, {{516, 440}}, {{516, 300}},
                {{424, 176}, 2}, {{516, 300}},    {{516, 440}}};
      walls_ = {{236, 340, 426, 416}, {608, 376, 800, 416}};
      break;
  }
}

bool VatCourse::blocked(Point middle) const {
  if (!water.contains(middle)) return true;
  const Rect body{middle.x - 16, middle.y - 24, middle.x + 16, middle.y + 24};
  return std::ranges::any_of(walls_, [&](const Rect& wall) { return wall.overlaps(body); });
}

// How far from the goal this way leaves him, and how near the babies it takes him on the way.
double VatCourse::cost(const VatSight& seen, Point way, Point goal) const {
  Point at = seen.swimmer;
  double danger = 0;
  for (int frame = 1; frame <= lookAhead; ++frame) {
    const Point ahead = at + way * swimSpeed;
    if (!blocked(ahead)) at = ahead;
    for (const SeenBaby& baby : seen.babies) {
      const Point then = baby.middle + baby.step.value_or(Point{}) * frame;
      const double apart =
          std::max(std::abs(then.x - at.x) - halfWidths, std::abs(then.y - at.y) - halfHeights);
      const double margin = baby.step ? berth : berth * 1.5;
      if (apart < margin) danger += (margin - apart) * (margin - apart) * (lookAhead + 1 - frame);
    }
  }
  const Point left = goal - at;
  const bool turning = way != lastWay_;
  return std::hypot(left.x, left.y) * 8 + danger + (turning ? 40 : 0);
}

std::optional<Point> VatCourse::next(const VatSight& seen) {
  while (leg_ < marks_.size()) {
    const Mark& mark = marks_[leg_];
    const Point left = mark.at - seen.swimmer;
    const bool passed = mark.switchIndex >= 0 ? seen.switchOn[static_cast<std::size_t>(mark.switchIndex)]
                                              : std::hypot(left.x, left.y) < reached;
    if (!passed) break;
    ++leg_;
  }
  const Point goal = leg_ < marks_.size() ? marks_[leg_].at : door;
  Point best{};
  double lowest = 1e18;
  for (const Point way : ways) {
    const double price = cost(seen, way, goal);
    if (price < lowest) lowest = price, best = way;
  }
  lastWay_ = best;
  if (best == Point{}) return std::nullopt;
  const double length = std::hypot(best.x, best.y);
  const Point finger = seen.swimmer + best * (fingerReach / length);
  return Point{std::clamp(finger.x, 0.0, 959.0), std::clamp(finger.y, 0.0, 639.0)};
}

}  // namespace zv
