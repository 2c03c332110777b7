#pragma once

#include "lands/feard/corridors_plan.h"
#include "support/game_test.h"

// The gorg corridors, played by touches alone with a sure eye and finger.

namespace zv {

// Runs the corridor by the trail on its floor, until it is left or a balloon opens.
void runTheCorridor(Player& player);

}  // namespace zv
