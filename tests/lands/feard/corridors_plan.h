#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "shell/scene_id.h"

// How a player gets through the corridors of the gorg chase by what the light shows: west along the trail on
// the floor, with the finger held well ahead so that the figure never stops, and across a skeleton's beat
// only on the side that it is not about to walk into. The scripted run and the child both steer by it, each
// with his own eyes and finger.

namespace zv {

// A skeleton as seen in the light.
struct Sweeper {
  Point place;
  double step = 0;  // how far it went down since the last look; up if negative, 0 if not yet seen to move
};

class CorridorRun {
 public:
  // `lag`: how many frames old what he sees of the skeletons is.
  explicit CorridorRun(int lag) : lag_(lag) {}

  // Where to hold the finger, given where he reckons the figure is now and where he saw the skeletons;
  // nothing, to let go and wait.
  std::optional<Point> aim(SceneId corridor, Point figure, const std::vector<Sweeper>& sweepers) const;

  // How far from the lamp, which he holds out to the west, a skeleton shows in the dark.
  static constexpr double seenWithin = 150;

 private:
  struct Lane {
    double y;
    bool now;  // it is clear and he can be in it in time; otherwise it is where to wait
  };
  Lane laneBy(const Sweeper& sweeper, Point figure) const;

  int lag_;
};

// The skeletons that the light shows, and which way each went since the last look.
class SweeperWatch {
 public:
  std::vector<Sweeper> look(Point figure, const std::vector<Point>& skeletons);

 private:
  std::vector<Point> last_;
};

}  // namespace zv
