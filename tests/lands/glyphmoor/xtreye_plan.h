#pragma once

#include <cstddef>
#include <optional>

#include "platform/geometry.h"

// How a player of the xtreye test, who sees only the screen, hunts for the Z. The scripted searcher and the
// child player both search by it, each with his own eyes and finger.

namespace zv {

inline constexpr int tapEvery = 6;  // frames from one tap to the next

// One glance into the vault: the cross, and the Z if it is near enough to the light to be made out.
struct XtreyeSight {
  Point cross;
  std::optional<Point> z;
};
XtreyeSight xtreyeSight(Point cross, Point zMiddle);

// He sweeps the vault in long strokes, chases the Z as soon as it shows in the light, and taps the light
// when he sees the cross on it.
class ZHunt {
 public:
  struct Touch {
    Point at;  // where the finger should be, on the screen
    bool tap;  // put down afresh, rather than dragged there
  };
  // Once a frame. `aim` is how far off he means to put his finger.
  Touch next(const XtreyeSight& seen, Point aim);

 private:
  std::optional<Point> lastSeen_;
  std::size_t leg_ = 0;
  int sinceTap_ = 0;
};

}  // namespace zv
