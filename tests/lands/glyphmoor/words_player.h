#pragma once

#include <cstdint>

#include "support/game_test.h"

// Touch-only players of the words game, who read the word from the screen and watch the letters fall.

namespace zv {

// How well somebody plays: how many frames late he sees the screen, and how far off he aims.
struct Thumbing {
  std::uint64_t seed = 1;
  int lag = 0;
  double aimError = 0;
};
inline constexpr Thumbing childsThumb{.lag = 6, .aimError = 16};

// Plays one game from its opening balloon (or the balloon between two words of the replay) until the
// lives are gone or, in the story, the game is over and its last balloon closed. True if it was won.
bool playWords(Player& player, const Thumbing& thumbing = {});
// Closes the opening balloon and lets the bucket stand, which loses sooner or later, back to the gate.
void loseWordsGame(Player& player);

// At the gate: talks to N if he has not sent the player yet, and walks into the word tree.
void startWordsGame(Player& player);
// From the opening balloon: plays until the game is won, starting it again from the gate as often as it
// takes. It ends at the gate, where the flute lies.
void winWordsGame(Player& player);
// At the gate after the win: walks onto the flute.
void fetchFlute(Player& player);

}  // namespace zv
