#pragma once

#include "lands/eaternia/reflexes.h"
#include "support/game_test.h"

// Zero's swim vats, played by touches alone.

namespace zv {

// Closes the opening balloon if there is one, swims from switch to switch and out by the door, keeping clear
// of the number babies he sees, and closes the balloon of a baby's touch. Ends back in the hall; true if the
// vat was fixed.
bool swimTheVat(Player& player, const Reflexes& reflexes = {});

}  // namespace zv
