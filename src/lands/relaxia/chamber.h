#pragma once

#include "lands/relaxia/thought_chamber.h"

namespace zv {

// The thought chamber as the deptank Relaxian lends it: one session of thirty seconds, won when no worry is
// left on the field at its end (`wondeptank`). Won or lost, the player climbs back out beside the tank.
class chamber : public ThoughtChamber {
 public:
  static constexpr Point arrivals[] = {{0, 0}};
  static constexpr Point backBesideTank{592, 288};

  chamber(zelvane& owner, Point entryPoint);

 private:
  void sceneset() override;
  void playFrame() override;
  void finish();
};

}  // namespace zv
