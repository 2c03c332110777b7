#pragma once

#include "lands/feard/corridor.h"

namespace zv {

// The fourth corridor crosses an underground stream by a bridge. Its gorg runs as fast as he does.
class feard5 : public Corridor {
 public:
  feard5(zelvane& owner, Point entry);

 private:
  void addBeneathFigure() override;
};

}  // namespace zv
