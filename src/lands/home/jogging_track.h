#pragma once

#include <deque>

#include "shell/scene.h"

namespace zv {

// A figure that runs on the spot and jumps, over a shadow that stays on the ground.
class Runner : public Clip {
 public:
  static constexpr double groundY = 288;

  Runner(const Display& display, ArtName art, int jumpFrames, double shadowDrop);

  Clip shadow;

  // On his feet, with his shadow under him.
  void standAt(Point place);
  // False if he is in the air already.
  bool jump();
  void fly();

 private:
  const int jumpFrames_;
  const double shadowDrop_;
  int framesToLanding_ = 0;
};

// The woodland path of the jogging race: the scenery that scrolls by, the obstacles and the two runners.
class JoggingTrack : public Node {
 public:
  static constexpr double speed = 8;
  static constexpr Point playerMark{128, Runner::groundY};
  static constexpr Point joggerMark{800, Runner::groundY};

  JoggingTrack(zelvane& world, double playerShadowDrop, double joggerShadowDrop);

  Runner dood;
  Runner Jogger;

  // Clears the path, sets both runners going and starts the tune.
  void start();
  void halt();
  void jump();
  void scroll();
  // One frame of the race. If an obstacle comes in, the next follows `leastGap` frames later, or a little
  // more.
  void advance(int leastGap);
  bool tripped() const;
  // Halts with the player in a heap, and stops the tune.
  void tumble();

 private:
  // Only the part that lies on the runners' line trips them.
  struct Obstacle {
    Obstacle(const Display& display, int kind);
    Clip scenery;
    Clip hurdle;
  };

  void moveObstacles();

  zelvane& world_;
  Clip sky_, hills_, path_, verge_, cue_, heap_;
  std::deque<Obstacle> obstacles_;  // oldest first
  int objspace = 0;                 // frames until the next one
};

}  // namespace zv
