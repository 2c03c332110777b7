#pragma once

#include "platform/clip.h"

namespace zv {

// An Eaternian who stands about loops over his wait for dinner and never takes the mouthful that his
// symbol ends with.
inline void waitForDinner(Clip& eaternian) {
  constexpr int lastWaitingFrame = 74;
  if (eaternian.currentFrame() > lastWaitingFrame) eaternian.gotoAndPlay(1);
}

}  // namespace zv
