#pragma once

#include <cstdint>
#include <optional>

#include "lands/feard/ghost_maze.h"
#include "lands/feard/light.h"
#include "menus/replay.h"
#include "shell/figure.h"
#include "shell/input.h"

namespace zv {

// The ghost maze against the clock, from the minigame menu: the four gems from the corridor's end, as fast
// as he can, with the ghost on his heels. Both doorways are shut.
class mfeard7 : public Scene {
 public:
  enum class Phase { Intro, Running, Caught, Won };

  using Scene::Scene;

  const GhostMaze& maze() const { return Maze; }
  Phase phase() const { return phase_; }
  double time = 0;  // seconds since the run began

 private:
  static constexpr Point labelPlace{368, 0};
  static constexpr double runningLabelX = 416;

  void sceneset() override;
  void updateScene() override;
  void walk();
  void carryLight(Point stepStart);
  void keepOutOfDoorways(Point stepStart);
  void finish(Phase outcome);

  GhostMaze Maze{display, GhostMaze::fromEast};
  Clip Feard7obj = clip("feard7obj"_art);
  Figure dood{display, GhostMaze::fromEast};
  Clip Flashlight = clip("flashlight"_art, GhostMaze::fromEast + flashlightHeld);
  Light Lightmask{display, [this] { return &Flashlight; }};
  input Input{*this, dood};
  Replay replay{*this, "mghosttext"_art, labelPlace};
  Phase phase_ = Phase::Intro;
  std::optional<std::int64_t> starttime;
};

}  // namespace zv
