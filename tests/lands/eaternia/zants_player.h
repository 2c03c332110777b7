#pragma once

#include <cstdint>

#include "support/game_test.h"

// Players of the zants game who only watch the screen and tap it.

namespace zv {

// A child at the zants game: sees the swarm `lag` frames late and throws up to `aimError` points off.
struct ZantThrower {
  std::uint64_t seed = 1;
  int lag = 6;
  double aimError = 16;
};

// Walks to the cook by the food pile, and closes his offer; the game then starts.
void startZants(Player& player);
// Throws buns until the game has ended with a balloon or the replay's game-over sound. True if no zant is
// left.
bool throwBuns(Player& player, const ZantThrower& thrower = {});
// From anywhere in the gate while the zants are there to the open road south, trying again after a loss.
void winZants(Player& player);
// The same, from a game that has started.
void finishZants(Player& player);
// From anywhere in the gate while the zants are there: starts the game and watches four buns go to waste.
void loseZants(Player& player);

}  // namespace zv
