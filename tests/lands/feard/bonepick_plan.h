#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

// How a player of bone picking, who sees only the table, chooses the next piece to tap and where. The game's
// own scripted player and the child both pick by it, each with his own eyes and finger.

namespace zv {

inline constexpr int bonepickOpening = 249;
inline constexpr int bonepickRottenTip = 250;
inline constexpr int bonepickMeatLeft = 251;
inline constexpr int bonepickWon = 252;

// A piece on the table as he saw it.
struct MeatSight {
  bool rotten = false;
  int frame = 1;        // of `flesh`, 4 the clean bone
  Point at;             // its middle
  double rotation = 0;  // degrees clockwise
  Point drift;          // how far it moved in the frame before
};

// Picks one fresh piece at a time, the oldest first, aiming where it will be when his finger lands, and only
// where no rotten flesh lies within a slip of the finger or is sliding in.
class MeatPicker {
 public:
  // `lateBy` is how many frames old his sight is when the finger lands; `slip` how far a touch may land from
  // where it is aimed.
  MeatPicker(int lateBy, double slip) : lateBy_(lateBy), slip_(slip) {}

  struct Tap {
    std::size_t piece;  // its place among the pieces, from the bottom
    Point at;
    int taps;  // that it still needs
  };
  // The pieces bottom to top. Nothing while no piece is safe to tap.
  std::optional<Tap> next(const std::vector<MeatSight>& pieces) const;
  // Where a piece will be after `frames` more frames of gliding.
  static Point ahead(const MeatSight& piece, int frames);

 private:
  bool safe(const std::vector<MeatSight>& pieces, std::size_t target, Point aim) const;

  int lateBy_;
  double slip_;
};

}  // namespace zv
