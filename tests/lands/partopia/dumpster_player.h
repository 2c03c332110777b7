#pragma once

#include <cstdint>

#include "support/game_test.h"

// Players of the dumpster fashion game, and the steps of the club's outside, by touches alone.

namespace zv {

// Somebody digging in the dumpster: he sees the heap `lag` frames late, and each press lands up to
// `aimError` points from where he aimed; a drag keeps the slip of its press.
struct Digger {
  std::uint64_t seed = 1;
  int lag = 6;
  double aimError = 16;
};

// With the request balloon of the story game or the replay open: reads it, closes it and dresses the form
// as it asks (or, with `wrongly`, in a look that it does not ask for) until the outfit is judged or the ice
// has melted. True if the outfit was right. The end balloon, if any, is left open.
bool dressTheForm(Player& player, const Digger& digger = {}, bool wrongly = false);
// Drags a piece of the heap by its visible part until its top left is at `to`, digging it out from
// under others first. False if it could not be reached.
bool dragPiece(Player& player, const Clip& piece, Point to);

// The club's outside, from anywhere in it.
// Carrying the magazine: hands it to the unpopular person.
void handOverMagazine(Player& player);
// Walks into the open dumpster, and is in the game with its request balloon open.
void diveIntoDumpster(Player& player);
// Dives in, dresses the form wrongly and is back outside with nothing changed.
void loseDumpsterGame(Player& player);
// Dives in and plays until a game is won, and is back outside for the kick-out.
void winDumpsterGame(Player& player);
// Back from a won game: hears out the kick-out and watches the person fly.
void watchKickOut(Player& player);
// Picks up the flashlight that the kick-out left.
void takeFlashlight(Player& player);
// Carrying the pass: walks into the bouncer, who pays for it.
void handOverPass(Player& player);

}  // namespace zv
