#pragma once

#include "support/game_test.h"

// The dance club's errand, by touches alone. It begins in the club, where he can walk.

namespace zv {

// Takes up the DJ's offer with that band, and again after each loss, until the Partopia song is won; then
// hears out the DJ and picks up the secret document that he leaves on the floor.
void winPartopiaSong(Player& player, const LineUp& band);

}  // namespace zv
