#pragma once

#include <optional>

#include "platform/record.h"
#include "shell/world_state.h"

// A game as both records hold it.

namespace zv {

// Sets every key of a game and leaves the record's other keys alone. Does not flush.
void writeWorld(Record& record, const WorldState& state);

// `running` with every saved field as the record has it, or at its start value if the record lacks it.
// Nothing if the record holds no game, or one that could not be played on.
std::optional<WorldState> readWorld(const Record& record, WorldState running);

// A record that holds a game which cannot be played on is set aside whole, before anything can write over
// it, and keeps only what it holds beside a game: the settings, unlocks and scores of the saved game.
void setAsideUnplayableGame(Record& record);

}  // namespace zv
