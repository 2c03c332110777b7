/*
 * Walks the ghost maze by asking a guide for the next point on each frame and steering toward it,
 * with the thumb or with a held finger. The same loop serves the story scene and its replay, since
 * both hand over their maze.
 */
#include "lands/feard/ghost_maze_player.h"

#include <cmath>

#include "drive/thumb.h"
#include "lands/feard/feard7.h"
#include "lands/feard/ghost_maze_plan.h"
#include "lands/feard/mfeard7.h"

namespace zv {
namespace {

const GhostMaze* mazeIn(const Scene& scene) {
  if (const auto* story = dynamic_cast<const feard7*>(&scene)) return &story->maze();
  if (const auto* replay = dynamic_cast<const mfeard7*>(&scene)) return &replay->maze();
  return nullptr;
}

}  // namespace

bool walkGhostMaze(Player& player, int most) {
  const GhostMaze* maze = mazeIn(player.scene());
  if (!maze) return false;
  const int switches = player.switches();
  // The switch count is compared first, so maze->gems is read only while no switch has left the
  // scene that owns the maze.
  const auto going = [&] { return player.switches() == switches && player.balloon() == 0 && maze->gems > 0; };
  MazeGuide guide;
  Thumb thumb(player);
  std::optional<Point> held;
  for (; most > 0 && going(); --most) {
    const Point figure = player.find("guy"_art)->position();
    const std::optional<Point> goal = guide.next(figure);
    if (!goal) break;
    if (player.world().dpadcontrol) {
      thumb.steerAsHeldAt(figure, *goal);
    } else if (goal != held) {
      // The finger goes down once and then slides from goal to goal. Under thumb control held
      // stays empty, so nothing is released at the end.
      if (!held) player.press(*goal);
      player.move(*goal);
      held = goal;
    }
    player.frames();
  }
  if (held) player.release();
  return player.switches() == switches && maze->gems == 0;
}

}  // namespace zv
