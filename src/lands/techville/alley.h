#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The alley behind the street's disguised middle door, which a techlord keeps redecorating: every visit
// finds it in the next of its four sceneries, and him with something new to say about it.
class alley : public WalkScene {
 public:
  static constexpr Point fromStreet{880, 400};
  static constexpr Point arrivals[] = {fromStreet};
  static constexpr int sceneries = 4;

  using WalkScene::WalkScene;

 private:
  void sceneset() override;

  Clip Tech = clip("techlord"_art, {448, 320});
};

}  // namespace zv
