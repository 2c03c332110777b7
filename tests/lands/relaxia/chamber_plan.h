#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

// How a player of the thought chamber, who sees only the worries on the field, picks the next one to fling
// and which way. The game's own scripted player and the child both fling by it, each with his own eyes and
// finger.

namespace zv {

inline constexpr int chamberOpening = 337;
inline constexpr int chamberLost = 338;
inline constexpr int chamberWon = 339;
inline constexpr int mchamberOpening = 449;

inline constexpr std::string_view worrySymbols[] = {"envelope", "skull",   "tax",       "rocket",  "crybaby",
                                                    "clock",    "coinbig", "raincloud", "chainsaw"};

// One flick: the finger goes down on `grab`, slides by `step` in each of `steps` frames, and lets go.
struct Flick {
  Point grab;
  Point step;
  int steps;
};

// The worry with the shortest way off the field first, grabbed in its middle and flicked straight at that
// edge, briskly: three frames of a finger's slide that stops short of the edge. Worries in `leftAlone` (just
// flicked, which he knows are on their way) are passed over.
class WorryFlicker {
 public:
  static constexpr int slideFrames = 3;
  static constexpr double slide = 180;  // points, in all

  std::optional<Flick> next(const std::vector<Rect>& worries, const std::vector<Point>& leftAlone) const;
};

}  // namespace zv
