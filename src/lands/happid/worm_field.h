#pragma once

#include <optional>

#include "lands/happid/worms.h"
#include "shell/walk/rules.h"

namespace zv {

// The four lanes of worms that the crossing and its replay share.
class WormField : public Worms {
 public:
  static constexpr Rect topGap{400, -farOut, 560, 72};
  static constexpr Point gateRaised{400, -56};

  // The first wave comes at once.
  WormField(const Display& display, Random& random, int framesApart)
      : Worms(display, Heading::West), speedmax(framesApart), wormdelay(framesApart), random_(random) {}

  int speedmax;   // frames from one wave to the next
  int wormdelay;  // frames since the last

  void advance();
  // Bursts the worm that the figure has trodden on, if any, and tells where that knocks him.
  std::optional<Point> squish(const Node& dood, Point stepStart);

 private:
  Random& random_;
};

}  // namespace zv
