#pragma once

#include "support/battler.h"
#include "support/line_up_touches.h"

// The singer's hall, played by touches alone.

namespace zv {

inline bool walkingIn(const Player& player, SceneId scene) {
  const auto* walk = dynamic_cast<const WalkScene*>(&player.scene());
  return player.world().scene == scene && walk && walk->walking();
}

// Sits out the hero's shrinking, or his rise out of the pit, until he can walk the hall.
inline void comeIntoTheHall(Player& player) {
  ASSERT_TRUE(player.until([&] { return walkingIn(player, SceneId::Eaternia4); }, 200))
      << "he never walks the singer's hall";
}

// Asks the singer for his song and plays it with that band, again after each loss, until it is won. He is
// left in the hall, where the chalice is about to be thrown.
inline void winTheEaterniaSong(Player& player, const LineUp& band) {
  constexpr int tries = 5;
  for (int attempt = 0; attempt < tries; ++attempt) {
    ASSERT_NO_FATAL_FAILURE(comeIntoTheHall(player));
    ASSERT_NE(player.talkTo("microeat"_art), 0) << "the singer says nothing";
    ASSERT_NO_FATAL_FAILURE(lineUpAndStart(player, band));
    const bool won = playBattle(player);
    ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Eaternia4; }, 10));
    if (won) return;
  }
  FAIL() << "the song is not won in " << tries << " tries";
}

// Waits in the hall for the chalice to land in the pit, and hears the singer out about it.
inline void watchTheThrow(Player& player) {
  ASSERT_NO_FATAL_FAILURE(comeIntoTheHall(player));
  ASSERT_TRUE(player.until([&] { return player.balloon() == 511; }, 120)) << "no chalice is thrown";
  player.closeBalloon();
}

// Walks to the pit's edge, once the oven works, and jumps.
inline void jumpIntoThePit(Player& player) {
  ASSERT_NO_FATAL_FAILURE(comeIntoTheHall(player));
  ASSERT_EQ(player.walkOnto("eaternia4spc"_art), Stopped::Balloon);
  const int switches = player.switches();
  ASSERT_EQ(player.listen(), 244) << "the pit is still shut";
  ASSERT_TRUE(player.until([&] { return player.switches() != switches; }, 2)) << "he does not jump";
}

}  // namespace zv
