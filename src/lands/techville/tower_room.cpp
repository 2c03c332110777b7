#include "lands/techville/tower_room.h"

namespace zv {

void TowerRoom::addLiftDoor() {
  addExit(
      {.zone = {-farOut, -farOut, 96, farOut}, .to = SceneId::Elevator, .entry = intoLift, .before = [this] {
         world.fromfloor = floor_;
       }});
}

}  // namespace zv
