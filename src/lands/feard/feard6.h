#pragma once

#include "lands/feard/corridor.h"

namespace zv {

// The last corridor, straight to the gate of the ghost maze, and the fastest gorg of all: a little faster
// than he is, so that only a run without a stop gets through.
class feard6 : public Corridor {
 public:
  feard6(zelvane& owner, Point entry);

 private:
  void addBeneathFigure() override;
};

}  // namespace zv
