#pragma once

#include "lands/feard/corridor.h"

namespace zv {

// The first corridor, where a Feard hangs out the washing and tells whoever comes by how to outrun a gorg.
class feard2 : public Corridor {
 public:
  feard2(zelvane& owner, Point entry);

 private:
  void addBeneathFigure() override;
  void addAboveFigure() override;

  Clip Feard = clip("feard"_art, {800, 360});
  Clip Qmark = clip("qmark"_art, {824, 368});
  bool warnedOnArrival_ = false;  // so his talk is not told twice in that visit
};

}  // namespace zv
