#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

// How a player of record cleaning, who sees only the record and its dust, chooses where to spray. The game's
// own scripted player and the child both spray by it, each with his own eyes and finger.

namespace zv {

inline constexpr int recordOpening = 346;
inline constexpr int recordWon = 347;
inline constexpr int recordOutOfAir = 348;
inline constexpr int recordReplayOpening = 454;

// The record as he saw it: its middle and how far its edge lies from it, and the specks where they rest.
struct RecordSight {
  Point centre;
  double radius = 0;
  std::vector<Point> specks;
};

// Sprays where the fewest specks would be left on the record, counting on a finger that lands up to `slip`
// points off: in the middle of them at first, then just inside the ones that are left.
class Duster {
 public:
  // A speck lies on the record while its middle is less than this beyond the edge.
  static constexpr double speckReach = 24;

  explicit Duster(double slip) : slip_(slip) {}

  // Nothing once the record is clean.
  std::optional<Point> next(const RecordSight& record) const;
  // Where a speck at `speck` comes to rest after a spray at `from`.
  static Point blownTo(Point speck, Point from);
  static bool onRecord(const RecordSight& record, Point speck);

 private:
  // The specks left on the record after a spray at `from`, and how deep inside they lie, on the worse side
  // of the slip.
  double left(const RecordSight& record, Point from) const;

  double slip_;
};

}  // namespace zv
