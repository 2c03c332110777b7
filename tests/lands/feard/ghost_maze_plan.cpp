#include "lands/feard/ghost_maze_plan.h"

#include <cmath>

namespace zv {
namespace {

// Most points lie a little way into a wall, so that the wall stops him where the next turn wants him, however
// his finger slips.
constexpr Point route[] = {
    {910, 30},   // up from the doorway to the corner gem
    {590, 56},   // west along the top, to the gem by the tomb
    {624, 220},  // down beside the tomb
    {256, 176},  // west along the tomb's street
    {288, 20},   // up at its end
    {30, 56},    // west along the top again
    {64, 330},   // down to the west gem
    {236, 288},  // east
    {200, 488},  // down to the gardener's room
    {416, 488},  // east past the old graves
    {416, 632},  // down
    {336, 596},  // west to the gem by the gardener
};

constexpr double there = 12;  // on each axis
// Frames of standing, stopped by a wall, before he makes for the next point. Every frame that he pushes
// against a wall brings the ghost a move nearer.
constexpr int patience = 2;

}  // namespace

std::span<const Point> ghostMazeRoute() { return route; }

std::optional<Point> MazeGuide::next(Point figure) {
  if (leg_ >= std::size(route)) return std::nullopt;
  const Point goal = route[leg_];
  standing_ = figure == seen_ ? standing_ + 1 : 0;
  seen_ = figure;
  const bool arrived = std::abs(goal.x - figure.x) <= there && std::abs(goal.y - figure.y) <= there;
  if (arrived || standing_ > patience) {
    ++leg_;
    standing_ = 0;
    return next(figure);
  }
  return goal;
}

}  // namespace zv
