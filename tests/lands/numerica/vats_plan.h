#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/geometry.h"

// How a swimmer in one of zero's vats, who sees only the tank, picks his way: from switch to switch and then
// down to the door, steering clear of the number babies as they drift. The scripted player and the child
// both swim by it, each with his own eyes and finger.

namespace zv {

inline constexpr int vatHowToSwim = 271;
inline constexpr int vatCaught = 266;

struct SeenBaby {
  Point middle;
  std::optional<Point> step;  // a frame's worth, since the glance before, if it was in sight then
};

// One glance into the tank.
struct VatSight {
  Point swimmer;
  std::vector<SeenBaby> babies;
  std::array<bool, 3> switchOn{};
};

class VatCourse {
 public:
  explicit VatCourse(int vat);  // 1, 2 or 3

  // Where to hold the finger now, or nothing to let go and drift.
  std::optional<Point> next(const VatSight& seen);

 private:
  struct Mark {
    Point at;
    int switchIndex = -1;  // passed when that switch shows on; a plain mark, when he is near it
  };

  double cost(const VatSight& seen, Point way, Point goal) const;
  bool blocked(Point middle) const;

  std::vector<Mark> marks_;
  std::vector<Rect> walls_;
  std::size_t leg_ = 0;
  Point lastWay_;
};

}  // namespace zv
