#pragma once

#include "lands/numerica/math_plan.h"
#include "support/game_test.h"

// The math test, answered by touches alone.

namespace zv {

// From the opening balloon: closes it, reads the sum and types its answer. The verdict is left open.
inline void answerTheSum(Player& player) {
  player.closeBalloon();
  player.frames();
  const std::optional<std::string> sum = sumShown(player.texts());
  ASSERT_TRUE(sum);
  for (const Point key : answerKeys(*sum)) {
    player.tap(key);
    player.frames(keyGap);
  }
}

}  // namespace zv
