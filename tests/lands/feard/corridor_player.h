#pragma once

#include <vector>

#include "lands/feard/corridors_plan.h"
#include "support/game_test.h"

// The gorg corridors, played by touches alone with a sure eye and finger.

namespace zv {

// The skeletons that the light shows, and which way each went since the last look.
class SweeperWatch {
 public:
  std::vector<Sweeper> look(Point figure, const std::vector<Point>& skeletons);

 private:
  std::vector<Point> last_;
};

// Runs the corridor by the trail on its floor, until it is left or a balloon opens.
void runTheCorridor(Player& player);

}  // namespace zv
