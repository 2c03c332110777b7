#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// What the small rooms of Glyphmoor's letters share: one door at the bottom, a step below the doorway.
class LetterFrame : public WalkScene {
 public:
  static constexpr Point doorway{480, 552};
  static constexpr Point arrivals[] = {doorway};

  using WalkScene::WalkScene;

 protected:
  void addDoor(SceneId outside, Point entry) {
    addExit({.zone = below(doorway.y), .to = outside, .entry = entry});
  }
  // Where the dorg comes up in the rooms off the crossroads: just left of the doorway.
  void digBesideTheDoor() { setDig({.spot = {456, 544}, .landing = {472, 552}, .push = Direction::Up}); }
};

// A room in which he always stands in the doorway, whatever way he came in, a load too.
class DoorwayFrame : public LetterFrame {
 public:
  DoorwayFrame(zelvane& owner, Point) : LetterFrame(owner, doorway) {}
};

}  // namespace zv
