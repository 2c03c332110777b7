#pragma once

#include "support/game_test.h"

// A player who takes the ghost maze's gems by touches alone, in the maze and in its time trial.

namespace zv {

// From the corridor's end, as the opening balloon closes: walks the plan's way until the fourth gem is
// taken, the ghost catches him or `most` frames have run. True if no gem is left.
bool walkGhostMaze(Player& player, int most = 3000);

}  // namespace zv
