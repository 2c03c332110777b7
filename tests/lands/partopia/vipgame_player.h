#pragma once

#include <cstdint>

#include "support/game_test.h"

// The VIP coin toss, by touches alone.

namespace zv {

// How a player's hand meets the buttons: he sees the table `lagFrames` late, and each tap lands up to
// `aimError` points from the middle of the button, evenly over that disc.
struct TossHand {
  std::uint64_t seed = 1;
  int lagFrames = 0;
  double aimError = 0;
};

// In the VIP coin toss: bets the whole balance with a tap, and waits until the coin man is back and the
// table is still again. True if the balance grew.
bool tossTheCoin(Player& player, const TossHand& hand = {});
// Presses the escape button and waits for the VIP street.
void leaveVipGame(Player& player);

}  // namespace zv
