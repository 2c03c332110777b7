#pragma once

#include <cstdint>

#include "support/game_test.h"

// Players of spice invaders who only watch the screen and tap it.

namespace zv {

// A child at the spice game: sees the spices `lag` frames late and taps up to `aimError` points off.
struct SpiceShooter {
  std::uint64_t seed = 1;
  int lag = 6;
  double aimError = 16;
};

// From the closed opening balloon until a spice that no jar wants is hit, or the recipe is filled. True if
// it was filled.
bool shootSpices(Player& player, const SpiceShooter& shooter = {});
// From the closed opening balloon: fires at spices that no jar wants until one is hit.
void spoilRecipe(Player& player);
// From anywhere in the spice hall before the game is won: talks to the trader and plays until the tuba is
// won, back in the hall with the end balloon closed.
void winSpiceInvaders(Player& player);

// From anywhere in the spice hall with the tuba on its floor: walks into it.
void takeTuba(Player& player);

}  // namespace zv
