#pragma once

#include <array>

#include "support/game_test.h"

// Nine's mirrors and the decimals, played by touches alone.

namespace zv {

// On the console, after its opening balloon: selects each pad in turn and holds a turn button until its
// label shows the wanted angle. Stays on the console.
void setPads(Player& player, const std::array<double, 4>& angles);

// From anywhere in the hall once nine has set the puzzle: walks into the console, sets the pads and fires.
// He is left in the hall as the particle flies.
void fireWithPads(Player& player, const std::array<double, 4>& angles);

// In the decimals, after its opening balloon: drags the mirrors round the target as the plan says.
void layMirrorsRound(Player& player, Point target);

}  // namespace zv
