#pragma once

#include "lands/feard/corridor.h"

namespace zv {

// The second corridor: the gorgs' own dining room, where the second gorg waits for its dinner.
class feard3 : public Corridor {
 public:
  feard3(zelvane& owner, Point entry);

 private:
  void addBeneathFigure() override;
};

}  // namespace zv
