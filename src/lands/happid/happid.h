#pragma once

#include "platform/clip.h"

namespace zv {

// A hopping Happid, in the hat that tells it from the others.
class Happid : public Clip {
 public:
  Happid(const Display& display, Point place, ArtName hat, int firstFrame = 1)
      : Clip(display, "happid"_art, place) {
    gotoAndPlay(firstFrame);
    make<Clip>(display, hat).gotoAndPlay(firstFrame);
  }
};

}  // namespace zv
