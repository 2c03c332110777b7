#pragma once

#include "lands/techville/tower_room.h"

namespace zv {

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

}  // namespace zv
