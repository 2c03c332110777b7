#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// What the three houses of the Happid village share: one room, with its door and the dorg's hole at the
// bottom.
class VillageHouse : public WalkScene {
 public:
  static constexpr Point doorway{400, 552};
  static constexpr Point arrivals[] = {doorway};

  using WalkScene::WalkScene;

 protected:
  static constexpr Point roomOrigin{80, 0};

  void addDoor(Point outside) {
    setDig({.spot = {376, 544}, .landing = {392, 552}, .push = Direction::Up});
    addExit({.zone = below(doorway.y), .to = SceneId::Happyland6, .entry = outside});
  }
};

}  // namespace zv
