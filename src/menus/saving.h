#pragma once

#include "shell/zelvane.h"

// Saving and loading, for the in-game menu, the title screen and the replays.

namespace zv {

// Whether `world.SAVEGAME` or `world.AUTOSAVE` holds a game to load. A damaged one counts as none.
bool holdsGame(const Record& record);

// False if it could not be written. The earlier saved game is then still whole.
[[nodiscard]] bool savegame(zelvane& world);
// Returns before it is on the disk: it is written on a thread of the record's own, and a failure is said
// there. Closing the game waits for it.
void autosave(zelvane& world);

// Clicks, puts the record's game in place of the running one and aims `loadscene` at its scene, without going
// there. False, with nothing changed, if the record holds no game.
bool restoreGame(zelvane& world, const Record& record);

// These also go there: at once from the title screen, and otherwise when the menu has closed.
void loadgame(zelvane& world);
void loadautosavegame(zelvane& world);

}  // namespace zv
