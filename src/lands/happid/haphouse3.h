#pragma once

#include "lands/happid/village_house.h"

namespace zv {

// Harry the dog sits on the cellar stairs until he is found. With the flashlight they lead down to Feard.
class haphouse3 : public VillageHouse {
 public:
  static constexpr Point stairHead{528, 328};
  static constexpr Point arrivals[] = {doorway, stairHead};

  haphouse3(zelvane& owner, Point) : VillageHouse(owner, owner.fromstairs ? stairHead : doorway) {}

 private:
  void sceneset() override;
  void beforeWalk() override;
  void beforeStep() override { startedOnStairs_ = touching(dood, Stairs); }
  void addStairs();
  void stepOnStairs();
  void findHarry();
  bool hasLight() const { return world.inventory == ItemId::Flashlight; }

  Clip Stairs = clip("hhouse3spec"_art, roomOrigin);
  Clip Harry = clip("harry"_art, {world.harryx, world.harryy});
  Clip Qmark = clip("qmark"_art, Harry.position() - Point{8, 24});
  int stepsToRun_ = 0;
  bool startedOnStairs_ = false;
};

}  // namespace zv
