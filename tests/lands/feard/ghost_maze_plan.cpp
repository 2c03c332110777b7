#include "lands/feard/ghost_maze_plan.h"

#include <cmath>
#include <iterator>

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
    {200, 488},  // down into the pumpkin patch
    {416, 488},  // east into the gardener's garden
    {416, 632},  // down
    {336, 596},  // west to the gem by the gardener
};

constexpr double there = 12;  // on each axis
// Frames of standing, stopped by a wall, before he makes for the next point. Every frame that he pushes
// against a wall brings the ghost a move nearer.
constexpr int patience = 2;
constexpr int slowestStart = 12;  // frames from the finger's touch to his first step, as anyone sees it

}  // namespace

std::optional<Point> MazeGuide::next(Point figure) {
  if (leg_ >= std::size(route)) return std::nullopt;
  const Point goal = route[leg_];
  const bool stood = !seen_ || figure == *seen_;
  seen_ = figure;
  // Until he is seen to set off, he may only not have seen the finger yet.
  setOff_ = setOff_ || !stood;
  standing_ = stood ? standing_ + 1 : 0;
  const bool arrived = std::abs(goal.x - figure.x) <= there && std::abs(goal.y - figure.y) <= there;
  if (arrived || (setOff_ && standing_ > patience) || standing_ > slowestStart) {
    ++leg_;
    standing_ = 0;
    setOff_ = false;
    seen_.reset();
    return next(figure);
  }
  return goal;
}

}  // namespace zv
