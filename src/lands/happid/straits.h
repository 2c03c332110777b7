#pragma once

#include "platform/clip.h"

namespace zv {

// The waters of the boat map: the land, the four currents and the island house, and what they do to a boat.
class Straits : public Node {
 public:
  static constexpr Point chartOrigin{80, 0};

  explicit Straits(const Display& display);

  Clip house;

  // One frame of a boat whose helmsman asks for a walker's `step`.
  void sail(Node& boat, Point step) const;

 private:
  struct Current {
    Clip zone;
    Point push;
  };

  Clip land_;
  Current currents_[4];
};

}  // namespace zv
