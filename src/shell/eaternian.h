#pragma once

#include "platform/clip.h"

namespace zv {

// The frames of an Eaternian (`eaternian` and the figures drawn on it), who stands about in Eaternia and
// visits Partopia: he waits for dinner, then eats.
inline constexpr int eaternianFirstMouthful = 75;

// An Eaternian who stands about loops over his wait for dinner and never takes the mouthful that his
// symbol ends with.
inline void waitForDinner(Clip& eaternian) {
  if (eaternian.currentFrame() >= eaternianFirstMouthful) eaternian.gotoAndPlay(1);
}

}  // namespace zv
