#pragma once

#include "drive/thumb.h"
#include "support/game_test.h"

namespace zv {

// Walks round to the side of the bed, shoves it along and takes what was under it.
inline void takeClarinet(Player& player) {
  player.walkTo({424, 320});
  Thumb thumb(player);
  for (int frame = 0; frame < 60 && !player.world().hasclarinet; ++frame) {
    thumb.steer(player.place(), {-1, 0});
    player.frames();
  }
}

}  // namespace zv
