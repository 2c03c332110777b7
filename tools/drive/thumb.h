#pragma once

#include "drive/session.h"

namespace zv {

// A player's thumb steering a figure, in whichever control mode is set. It lifts when it goes out of scope.
class Thumb {
 public:
  explicit Thumb(Session& session) : session_(session) {}
  Thumb(const Thumb&) = delete;
  ~Thumb() { lift(); }

  // Holds the pointer so that the figure at `figure` steps the way of `direction`'s signs in the next frame.
  void steer(Point figure, Point direction);
  // The way that a finger held at `goal` would send him: the pad's stand-in for a touch.
  void steerAsHeldAt(Point figure, Point goal);
  void lift();

 private:
  Session& session_;
  std::optional<Point> pressedAt_;
};

}  // namespace zv
