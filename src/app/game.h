#pragma once

#include "menus/menus.h"
#include "music/line_ups.h"
#include "shell/scene_registry.h"
#include "shell/zelvane.h"

namespace zv {

// Every scene that is built.
const SceneRegistry& allScenes();

// The whole game on a platform: the world object, and the parts that answer its requests.
struct Game {
  explicit Game(Platform& platform, const SceneRegistry& scenes = allScenes()) : world(platform, scenes) {}

  zelvane world;
  Menus menus{world};
  LineUps lineUps{world};
};

}  // namespace zv
