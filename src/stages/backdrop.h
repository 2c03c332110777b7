#pragma once

#include "platform/clip.h"

namespace zv {

// The place that a battle marches through: a floor that runs by its own animation, and two layers behind
// it that slide to the left, the nearer one faster.
class Backdrop : public Node {
 public:
  struct Art {
    ArtName floor;
    ArtName far;
    ArtName near;
    double nearY = 144;
  };

  Backdrop(const Display& display, const Art& art);

  void scroll();

  Clip floor;

 private:
  Clip far_;
  Clip near_;
};

}  // namespace zv
