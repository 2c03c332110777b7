#pragma once

#include <array>
#include <string_view>

#include "shell/world_state.h"

namespace zv {

inline constexpr std::size_t bandSize = 3;
// Scores are whole fifths of a full track, so that their sums are exact.
inline constexpr int bestScore = 4;

// How well an instrument suits a song or its rematch, from 0 to `bestScore`.
int suitability(InstrumentId instrument, SongId song);

// The score sheet of one line-up, in pick order.
struct compose {
  SongId song;
  LineUp instorder;
  std::array<std::string_view, bandSize> Name{};
  std::array<int, bandSize> Points{};

  int totalpoints() const;
};

// Scores three picks for the world's `song`, and leaves them and their scores where its stage will look.
compose runit(WorldState& world, const LineUp& picks);

}  // namespace zv
