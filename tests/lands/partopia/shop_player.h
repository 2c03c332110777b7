#pragma once

#include "support/game_test.h"

// The shop's purchases, by touches alone.

namespace zv {

// From anywhere in the shop with at least 100 dacos: touches the counter, buys the calculator and picks it
// up from the floor. Empty hands are needed for the last step.
void buyCalculator(Player& player);
// From anywhere in the shop with at least 250 dacos: touches the counter and buys the trumpet.
void buyTrumpet(Player& player);

// The shop's panel by itself: touches the counter and closes its balloon. The panel is then open.
void openShop(Player& player);
// Presses a good's button in the open panel.
void pressBuy(Player& player, ArtName button);

}  // namespace zv
