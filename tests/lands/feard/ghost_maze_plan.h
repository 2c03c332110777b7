#pragma once

#include <cstddef>
#include <optional>

#include "platform/geometry.h"

// The way through the ghost maze, which the scripted players and the child both walk, each with his own
// eyes and finger.

namespace zv {

inline constexpr int ghostCaught = 232;

// Leads him from the corridor's end to the fourth gem without once turning back into the ghost: up to the
// corner gem, west along the top to the one by the ghost's tomb, along the tomb's street, round by the top to
// the west gem, and down through the gardens to the gardener, by whom the last one lies. It holds the finger
// on one point of the way until he is there, or stands still for a moment, stopped by a wall, then goes on
// to the next.
class MazeGuide {
 public:
  // Where to hold the finger next, seeing him at `figure`; nothing once the route is walked.
  std::optional<Point> next(Point figure);

 private:
  std::size_t leg_ = 0;
  std::optional<Point> seen_;  // where he was at the last look, on the way to this point
  int standing_ = 0;
  bool setOff_ = false;  // toward the point that he makes for
};

}  // namespace zv
