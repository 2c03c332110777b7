#pragma once

#include "lands/feard/corridor.h"

namespace zv {

// The third corridor, where two skeletons pace across the way on their rounds. They never catch anybody, but
// they are in the way, and one that walks into him holds him until it has gone by.
class feard4 : public Corridor {
 public:
  feard4(zelvane& owner, Point entry);

 private:
  // A skeleton walks up and down its beat, and turns round at either end.
  struct Beat {
    double top, bottom;
  };

  void addBeneathFigure() override;
  void afterFigureStep() override;
  static void pace(Clip& skeleton, double& step, Beat beat);

  Clip Skelly1 = clip("skelly"_art, {680, 232});
  Clip Skelly2 = clip("skelly"_art, {320, 248});
  double skelly1v = 4;  // points down on each walking frame; up when negative
  double skelly2v = 4;
};

}  // namespace zv
