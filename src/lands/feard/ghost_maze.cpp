/*
 * Sets out the four gems and the ghost, then answers what a figure touches and moves the ghost.
 * The ghost never looks for its target: it replays a queue of steps, filled by the constructor
 * with a walk in from beyond the edge and afterwards fed by follow().
 */
#include "lands/feard/ghost_maze.h"

#include <cmath>

#include "platform/pixel_perfect.h"
#include "shell/steering.h"

namespace zv {
namespace {

constexpr double ghostAlpha = 0.5;  // the dark shows through it

}  // namespace

GhostMaze::GhostMaze(const Display& display, Point entry)
    : Gems{Clip(display, "gem"_art, gemPlaces[0]), Clip(display, "gem"_art, gemPlaces[1]),
           Clip(display, "gem"_art, gemPlaces[2]), Clip(display, "gem"_art, gemPlaces[3])},
      Ghost(display, "mazeghost"_art) {
  const bool fromTheWest = entry.x == fromWest.x;
  const int lag = fromTheWest ? lagFromWest : lagFromEast;
  const Point inwards{fromTheWest ? walkingSpeed : -walkingSpeed, 0};
  trail_.assign(lag, inwards);
  // From the west, 27 queued inward steps bring the ghost exactly onto the entry, and the 28th
  // call of follow() plays his first move.
  Ghost.moveTo(entry - inwards * lag);
  Ghost.alpha = ghostAlpha;
  // A few frames apart, so that the gems do not all twinkle at once.
  for (std::size_t index = 0; index < Gems.size(); ++index)
    Gems[index].gotoAndPlay(1 + 7 * static_cast<int>(index));
}

int GhostMaze::takeGems(const Node& figure) {
  int taken = 0;
  for (Clip& gem : Gems) {
    // A taken gem has no parent, so it cannot count twice.
    if (!gem.parent() || !PixelPerfect::test(figure, gem)) continue;
    gem.removeFromParent();
    --gems;
    ++taken;
  }
  return taken;
}

bool GhostMaze::haunts(const Node& figure) const { return PixelPerfect::test(figure, Ghost); }

void GhostMaze::follow(Point moved) {
  trail_.push_back(moved);
  const Point step = trail_.front();
  trail_.pop_front();
  Ghost.moveBy(step);
  if (step.x != 0) Ghost.scaleX = step.x < 0 ? -1 : 1;
}

}  // namespace zv
