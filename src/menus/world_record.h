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

}  // namespace zv
