#pragma once

#include "lands/eaternia/reflexes.h"
#include "support/game_test.h"

// The oven fix, played by touches alone.

namespace zv {

// Closes the opening balloon, then pulls the crosshair after the valve with the bolts and taps the valve
// whenever it is under the crosshair, until the game ends (the story's end balloon is left open) or, with
// `most` given, for that many frames.
void knockTheValve(Player& player, const Reflexes& reflexes = {}, int most = 5000);

// From the oven room, carrying the wrench or having handed it over: talks to the keeper and plays the fix,
// again after each loss, until the oven is mended. He is left in the oven room.
void fixTheOven(Player& player);

}  // namespace zv
