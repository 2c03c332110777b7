#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// A floor of the tower: its west side is the lift's door. Walking in there tells the lift from which floor
// he came.
class TowerRoom : public WalkScene {
 public:
  static constexpr Point fromLift{136, 304};
  static constexpr Point intoLift{264, 472};

  TowerRoom(zelvane& owner, Point entryPoint, int floor) : WalkScene(owner, entryPoint), floor_(floor) {}

 protected:
  void addLiftDoor();

 private:
  int floor_;
};

}  // namespace zv
