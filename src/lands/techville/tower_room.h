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

// The lobby, floor 1, which the street's left door opens on. A techlord beside the lift explains its panel.
class tech4 : public TowerRoom {
 public:
  static constexpr Point fromStreet{480, 552};
  static constexpr Point arrivals[] = {fromStreet, fromLift};

  tech4(zelvane& owner, Point entryPoint) : TowerRoom(owner, entryPoint, 1) {}

 private:
  void sceneset() override;

  Clip Tech = clip("techlord"_art, {448, 176});
};

// Floor 3, a quiet floor that only the lift reaches, with one techlord who knows the way home.
class tech6 : public TowerRoom {
 public:
  static constexpr Point arrivals[] = {fromLift};

  tech6(zelvane& owner, Point entryPoint) : TowerRoom(owner, entryPoint, 3) {}

 private:
  void sceneset() override;

  Clip Tech = clip("techlord"_art, {256, 400});
};

}  // namespace zv
