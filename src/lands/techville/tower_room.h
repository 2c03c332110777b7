#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// A floor of the tower: its west side is the lift's door. Walking in there tells the lift from which floor
// he came.
class TowerRoom : public WalkScene {
 public:
  static constexpr Point fromLift{136, 304};
  static constexpr Point intoLift{264, 472};
  static constexpr double liftEdge = 96;  // west of this is the lift

  TowerRoom(zelvane& owner, Point entryPoint, int floor) : WalkScene(owner, entryPoint), floor_(floor) {}

  int floor() const { return floor_; }

 protected:
  // A floor that keeps him from the lift at times says when; `before` is what the floor does as he goes in.
  void addLiftDoor(Condition when = {}, Action before = {});

 private:
  int floor_;
};

}  // namespace zv
