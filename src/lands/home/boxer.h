#pragma once

#include "shell/scene.h"

namespace zv {

// One of the two fighters of a boxing match: his body, his arm, his health and his fall.
class Boxer {
 public:
  enum class Move { Stand, Punch, Guard, WindUp, SuperPunch };

  struct Placed {
    ArtName art;
    Point place;
  };
  // What tells the two apart.
  struct Corner {
    Placed body, arm, falling, lying;
    Point meter;
    int guardUpFrame;  // of the arm, which is at rest again two frames later
    int loweringFrame;
    SoundName raising, lowering;
    double slide;  // points a frame, along the floor
  };

  static constexpr int knockedOut = 25;  // the meter's last frame

  Boxer(zelvane& world, const Corner& corner);

  Clip body, arm, meter, falling, lying;

  Move move() const { return move_; }
  void begin(Move move);
  // One frame of a punch. True on the frame that it lands.
  bool swing();
  // One frame of a guard. `keepUp` is asked on each frame that the guard is fully up.
  void guard(const Condition& keepUp);
  bool guarded() const { return move_ == Move::Guard && arm.currentFrame() == corner_.guardUpFrame; }

  void hurt(int damage);
  bool out() const { return meter.currentFrame() == knockedOut; }
  void knockDown();
  void celebrate();
  // Off the floor, with a full meter. Putting him back on the display is up to the ring.
  void revive();

  // Every frame, also while the fight is halted.
  void animate();

 private:
  void fall();

  zelvane& world_;
  const Corner& corner_;
  Move move_ = Move::Stand;
  int moveFrames_ = 0;
  int flinchLeft_ = 0;
  std::optional<int> framesSinceWin_;
  std::optional<int> framesDown_;
};

}  // namespace zv
