#pragma once

#include "support/game_test.h"

// The VIP street's errands, by touches alone. Each begins in the street, where he can walk.

namespace zv {

// With the secret document in hand: gives it to the rogue, and takes the Partopian chalice that he drops.
void tradeDocumentForChalice(Player& player);
// Through the VIP door, one toss of the coin, and back out into the street past the door's greeting. True
// for a toss that was won.
bool playOneVipRound(Player& player);

}  // namespace zv
