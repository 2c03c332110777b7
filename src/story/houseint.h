#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The first room of every game. It tells the story so far, asks how the player likes to steer, and lets him
// out once he has carried the dorg its breakfast.
class houseint : public WalkScene {
 public:
  // He wakes here, whatever the switch says.
  static constexpr Point arrivals[] = {{344, 256}};
  // The two answers of the control choice, edges excluded.
  static constexpr Rect touchChoice{352, 248, 608, 328};
  static constexpr Rect padChoice{352, 328, 608, 408};

  houseint(zelvane& owner, Point) : WalkScene(owner, arrivals[0]) {}

 private:
  void sceneset() override;
  void beforeWalk() override;
  void afterStep() override;
  void pickedUp(ItemId, const std::string&) override;

  void introduceDorg();
  void askForControls();
  void chooseControls(Point press);
  void feedDorg();
  void point(Pointing pointing);

  Clip Dorg = clip("dorg"_art, {472, 208});
  Clip Arrow = clip("Arrow"_art, {664, 376});
  bool inputselect = false;  // the control choice is open
  bool fed = false;          // the dorg has eaten this visit
  bool saidFarewell = false;
};

}  // namespace zv
