#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zv {

// The balance of dacos after a change. The saved game keeps it as a whole number of its usual size, so
// the purse holds no more than that can count, nor a deeper debt: a change that would pass either end
// stops there instead of wrapping round to the other.
constexpr int purseAfter(int balance, std::int64_t change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{balance} + change, Limits::min(), Limits::max()));
}

}  // namespace zv
