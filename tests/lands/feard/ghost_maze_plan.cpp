#include "lands/feard/ghost_maze_plan.h"

#include <cmath>
#include <iterator>

namespace zv {
namespace {

// The middle of the walk at each turn, or the spot beside a gem where he touches it.
constexpr Point route[] = {
    {880, 64},   // up the east walk from the doorway, to the corner gem
    {600, 64},   // west along the north walk, to the gem by the crypt
    {92, 96},    // on to its west end
    {76, 262},   // down the west walk, to the gem on its wall
    {116, 312},  // on down to the lane across the crypt's foot, short of the doorway to the hall
    {376, 324},  // east along the lane to its end
    {364, 572},  // and down, to the gem in the south walk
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
  if (blind_ > 0) {
    --blind_;
    return goal;
  }
  const bool stood = !seen_ || figure == *seen_;
  seen_ = figure;
  // Until he is seen to set off, he may only not have seen the finger yet.
  setOff_ = setOff_ || !stood;
  standing_ = stood ? standing_ + 1 : 0;
  const bool arrived = std::abs(goal.x - figure.x) <= there && std::abs(goal.y - figure.y) <= there;
  if (arrived || (setOff_ && standing_ > patience) || standing_ > slowestStart) {
    ++leg_;
    blind_ = lag_;
    standing_ = 0;
    setOff_ = false;
    seen_.reset();
    return next(figure);
  }
  return goal;
}

}  // namespace zv
