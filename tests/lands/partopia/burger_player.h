#pragma once

#include <cstdint>

#include "support/game_test.h"

// Players of the burger toss who only watch the screen and touch it, in the story and in the replay.

namespace zv {

// A child at the toss: sees the meters, the mouths and the burger `lag` frames late, and each press lands up
// to `aimError` points from where it was meant.
struct BurgerTosser {
  std::uint64_t seed = 1;
  int lag = 6;
  double aimError = 16;
};

// From the closed opening balloon until the toss is decided: an end balloon opens, or in the replay the
// retry panel comes up. Feeds whoever's meter is lowest and not full, walking along the counter to reach
// him. `most` frames at most.
void tossBurgers(Player& player, const BurgerTosser& tosser = {}, int most = 8000);

// From anywhere at the burger stand: steps into the host's lane beside the stand and waits for him to walk
// into him. Gives the balloon he says.
int meetChappy(Player& player);
// From anywhere at the burger stand: touches the host, closes his balloon and the opening one, and tosses
// until a toss is won, trying again after each loss. Ends back at the stand with every balloon closed.
void winBurgerToss(Player& player);
// The same to a loss: the first toss is left alone until a customer starves.
void loseBurgerToss(Player& player);
// From anywhere at the stand: tosses again and again until the purse holds at least `dacos`.
void earnDacos(Player& player, int dacos);

}  // namespace zv
