#pragma once

#include <span>
#include <string_view>

#include "platform/record.h"
#include "shell/world_state.h"

namespace zv {

// How long a field of the world keeps its value.
enum class Life {
  Story,    // saved and loaded; a new game resets it
  Habit,    // saved and loaded; a new game keeps it
  Passing,  // never saved; a load or a new game resets it
  Run,      // never saved, loaded or reset with the world
};

// A field of WorldState by name, as a value that a record can hold.
struct WorldKey {
  std::string_view name;
  Life life;
  Value (*read)(const WorldState& state);
  // Refuses a value of the wrong type, or a number that is no scene, item, instrument, quest, song or
  // minigame.
  bool (*write)(WorldState& state, const Value& value);

  bool saved() const { return life == Life::Story || life == Life::Habit; }
};

std::span<const WorldKey> worldKeys();
const WorldKey* findWorldKey(std::string_view name);

// Gives every field of that life its start value.
void resetFields(WorldState& state, Life life);

}  // namespace zv
