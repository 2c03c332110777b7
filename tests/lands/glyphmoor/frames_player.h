#pragma once

#include "support/game_test.h"

// The errands of the small rooms of Glyphmoor, by touches alone. Each begins in its room, where he can walk.

namespace zv {

// A's room: takes up A's offer with that band, and again after each loss, until the lullaby is won; then
// hears out what is said of the track piece and picks it up.
void winLullaby(Player& player, const LineUp& band);
// R's room: hears R out, who sends him to the castle's knight.
void meetR(Player& player);
// W's room, with the royal emblem in hand: gives it to W, who opens the road south.
void handWTheEmblem(Player& player);

}  // namespace zv
