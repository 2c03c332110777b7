#pragma once

#include <array>
#include <optional>
#include <vector>

#include "lands/eaternia/spice_invaders.h"

// How a player of spice invaders, who sees only the screen, picks the spice to shoot. The scripted player
// and the child player both shoot by it, each with his own eyes and aim.

namespace zv {

inline constexpr int spiceSpilt = 202;
inline constexpr int spiceFilled = 203;

struct SeenSpice {
  Point at;
  Point step;  // since the glance before
  int kind;    // 1 to 8, the frame of its picture
};

// One glance at the kitchen.
struct SpiceSight {
  std::vector<SeenSpice> spices;
  std::array<int, SpiceInvaders::kinds> wanted{};  // by the jars, kind by kind from 1
};

// The recipe's jars, kind by kind: each shows by its frame, less one, how many of its kind it wants.
inline constexpr std::array<ArtName, SpiceInvaders::kinds> spiceJars{"spice0"_art, "spice1"_art, "spice2"_art,
                                                                     "spice3"_art, "spice4"_art, "spice5"_art,
                                                                     "spice6"_art, "spice7"_art};

// Where to tap, by a sight that is `ago` frames old, so that a shot meets a spice that the recipe wants
// and passes none that it does not; or, with `forTheRecipe` false, so that it meets one that it does not. Of
// those, the one that the shot meets soonest, as a child goes for the nearest, and of two the one further
// right; never the order in which they were seen.
std::optional<Point> spiceTap(const SpiceSight& seen, int ago, bool forTheRecipe);

}  // namespace zv
