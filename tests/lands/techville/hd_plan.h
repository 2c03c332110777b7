#pragma once

#include <algorithm>
#include <array>

#include "platform/geometry.h"
#include "platform/library.h"

// How a player of the hd room, who sees its shade, switch and rods, goes about it. The game's own scripted
// player and the child both follow it, each with his own eyes and finger.

namespace zv::hdplan {

inline constexpr int opening = 311;
inline constexpr int openingAgain = 313;

// The middle of the long power switch under the desk.
inline constexpr Point switchTap{819, 542};

// The raised shade shows only its bottom strip in the window: tap the middle of what shows of its cloth.
inline Point shadeTap(const Rect& shade) {
  const double top = std::max(shade.top, 0.0);
  const double clothBottom = shade.bottom - 30;  // below it hangs only the pull ring
  return {shade.centre().x, (top + clothBottom) / 2};
}

// Each rod and the middle of the slot that its colour is lit for: red at the top, then blue, then yellow.
struct RodGoal {
  ArtName symbol;
  Point target;  // for the rod's own place
};
inline const std::array<RodGoal, 3> rodGoals{{
    {"hdrr"_art, {138, 355}},
    {"hdrb"_art, {138, 420}},
    {"hdry"_art, {138, 500}},
}};

// A drag takes the rod by the middle of what is seen of it, and moves the finger as far as the rod must go.
struct Drag {
  Point from;
  Point to;
};
inline Drag dragFor(Point place, const Rect& box, Point target) {
  const Point from = box.centre();
  return {from, from + (target - place)};
}

}  // namespace zv::hdplan
