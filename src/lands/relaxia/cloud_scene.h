#pragma once

#include <deque>

#include "shell/walk/walk_scene.h"

namespace zv {

// A walk scene of Relaxia, up among the clouds. Six little puffs float over it and drift away from the player
// when he comes near, with a soft sound as a resting one is first disturbed. They are only for the eye:
// nothing tests them, they block nothing and take no taps, and they come afresh at every visit.
class CloudScene : public WalkScene {
 public:
  static constexpr int puffCount = 6;
  static constexpr double reach = 120;  // across and down from a puff, in points
  static constexpr double nudge =
      0.5;  // what a frame within reach adds to its speed, and a frame out of it takes

  struct Puff {
    Puff(const Display& display, Point place) : clip(display, "relaxiapuff"_art, place) {}
    Clip clip;
    Point speed;  // points a frame, always whole halves
  };
  // In the order they were made.
  std::deque<Puff>& puffs() { return puffstore; }

 protected:
  using WalkScene::WalkScene;

  // Six resting puffs at random places, over everything the scene has added so far but the shadows.
  void addPuffs();
  // They drift only while he may walk, once he has stepped and before he picks anything up. A scene that has
  // more to do here calls this too.
  void afterFigureStep() override { driftPuffs(); }

 private:
  void driftPuffs();
  void drift(Puff& puff);

  std::deque<Puff> puffstore;
};

}  // namespace zv
