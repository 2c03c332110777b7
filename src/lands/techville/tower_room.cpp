/*
 * Gives a floor its exit to the lift, running the floor's own action first and then noting the
 * floor he leaves.
 */
#include "lands/techville/tower_room.h"

#include <utility>

namespace zv {

void TowerRoom::addLiftDoor(Condition when, Action before) {
  addExit({.zone = {-farOut, -farOut, liftEdge, farOut},
           .to = SceneId::Elevator,
           .entry = intoLift,
           .when = std::move(when),
           .before = [this, before = std::move(before)] {
             if (before) before();
             world.fromfloor = floor_;
           }});
}

}  // namespace zv
