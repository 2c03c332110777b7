#pragma once

#include "lands/eaternia/reflexes.h"
#include "support/game_test.h"

// The bottomless pit, played by touches alone.

namespace zv {

enum class Steering { Dodge, Collide };

// Keeps a finger on the screen where the figure should fall, out of the way of the junk that he sees
// coming (or, to be hit, in its way), and after the chalice when it is in the pit. It closes the opening
// balloon and plays until the fall is over. True if he went out at the bottom.
bool fallDownThePit(Player& player, const Reflexes& reflexes = {}, Steering aim = Steering::Dodge);

// The story's three ends of a fall, as the playthrough needs them. The first falls again from the pit's
// edge after a hit until he is at the bottom, with the chalice if it was in the pit.
void fallToTheBottom(Player& player);
inline void fallIntoJunk(Player& player) { fallDownThePit(player, {}, Steering::Collide); }
void quitTheFall(Player& player);

}  // namespace zv
