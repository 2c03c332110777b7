#pragma once

#include <cstddef>
#include <optional>

#include "platform/geometry.h"

// The way through the ghost maze, which the scripted players and the child both walk, each with his own
// eyes and finger.

namespace zv {

inline constexpr int ghostCaught = 232;

// Leads him from the corridor's end to the fourth gem without once turning back into the ghost: up the east
// walk to the corner gem, west along the north walk past the gem by the crypt, down the west walk to the gem
// on its wall, and through the lane at the crypt's foot to the one in the south walk. It holds the finger on
// one point of the way until he is there, or stands still for a moment, stopped by a wall, then goes on to
// the next.
class MazeGuide {
 public:
  // `lag`: how many frames old what he sees is, so that a new touch shows only that much later.
  explicit MazeGuide(int lag = 0) : lag_(lag) {}

  // Where to hold the finger next, seeing him at `figure`; nothing once the route is walked.
  std::optional<Point> next(Point figure);

 private:
  int lag_;
  int blind_ = 0;  // looks left that still show him before the finger moved
  std::size_t leg_ = 0;
  std::optional<Point> seen_;  // where he was at the last look, on the way to this point
  int standing_ = 0;
  bool setOff_ = false;  // toward the point that he makes for
};

}  // namespace zv
