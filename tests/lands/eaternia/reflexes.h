#pragma once

#include <cstdint>

namespace zv {

// How quick and how sure a player's finger is. A child sees a quarter of a second late and lands up to 16
// points off.
struct Reflexes {
  std::uint64_t seed = 1;
  int lag = 0;          // frames between what happens and his seeing it
  double aimError = 0;  // points that his finger may land off what he aims at
};

inline constexpr Reflexes child(std::uint64_t seed) { return {.seed = seed, .lag = 6, .aimError = 16}; }

}  // namespace zv
