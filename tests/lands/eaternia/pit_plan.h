#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/names.h"

// How a player of the bottomless pit, who sees only the screen, decides where to fall. The scripted player
// and the child player both steer by it, each with his own eyes and finger.

namespace zv {

inline constexpr int pitHowToFall = 226;
inline constexpr int pitBumped = 227;
inline constexpr double cruisingY = 160;  // where his finger rests, above the figure

inline constexpr ArtName pitJunk[] = {"anchor"_art, "lawnmower"_art, "tbone"_art,  "musfall"_art,
                                      "tire"_art,   "dacofall"_art,  "carrot"_art, "hotdog"_art,
                                      "happid"_art, "chicken"_art,   "cake"_art,   "mellon"_art};

struct FallingJunk {
  Point middle;
  std::optional<Point> step;  // since the glance before, if it was in sight then
};

// One glance down the pit.
struct PitSight {
  Point figure;
  std::vector<FallingJunk> junk;
  std::optional<Point> chalice;  // its middle
};

// Whether a piece with its origin at that height is in the part of the pit that he watches.
inline bool inView(double y) { return y > -100 && y < 700; }

// Where across he should fall: clear of the junk that is coming, off the walls, and after the chalice while
// it rises below him.
double dodgingX(const PitSight& seen);
// Where across he should fall to meet the nearest piece below him.
double collidingX(const PitSight& seen);

}  // namespace zv
