#pragma once

#include "stages/stage.h"

namespace zv {

// The music test: longer than the other battles, with no hazard, and an arrow to show what to aim at.
class test0 : public Stage {
 public:
  test0(zelvane& owner, Point entryPoint);

 private:
  void addHazards() override;
  void moveBrain() override;

  double brainspeed = 2;
  Clip Arrow = clip("Arrow"_art);
};

}  // namespace zv
