#pragma once

#include "lands/techville/tower_room.h"

namespace zv {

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
