#pragma once

#include "support/game_test.h"

namespace zv {

// From anywhere in the crossroads out by the way to `next`: a door, the road north or the road south. A
// balloon on the way (D's, Y's, or the welcome back from the bomb) is heard out and the walk goes on.
inline Stopped crossTheCrossroads(Player& player, SceneId next) {
  Stopped stopped = Stopped::Balloon;
  for (int balloons = 0; stopped == Stopped::Balloon && balloons < 4; ++balloons) {
    player.listen();
    stopped = player.walkOut(next);
  }
  return stopped;
}

}  // namespace zv
