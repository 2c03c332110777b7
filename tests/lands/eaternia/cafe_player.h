#pragma once

#include <cstdint>

#include "support/game_test.h"

// Waiters who play the cafe's serving game by touches alone, in the cafe and in its replay.

namespace zv {

// How well somebody serves: he sees the belt, the orders and his own hands `lag` frames late, and each place
// he heads for is up to `aimError` points off on either axis.
struct Waiter {
  std::uint64_t seed = 1;
  int lag = 0;
  double aimError = 0;
};

// Serves the game that runs in the scene until it ends; true if the last course was served. The cafe's win
// balloon or overflow balloon is left open. `most` frames at most.
bool serveCourses(Player& player, const Waiter& waiter = {}, int most = 20000);
// Stands still until the belt overflows.
void letTheBeltOverflow(Player& player);

// From anywhere in the cafe before the win: talks the host into a game and wins it by touches alone, closing
// every balloon on the way. It tries again after a loss, at most five games.
void winServingGame(Player& player);
// The same, to a loss: the first game is left to overflow.
void loseServingGame(Player& player);
// Picks up the pass that the win laid on the floor.
void takePass(Player& player);

}  // namespace zv
