/*
 * Chooses a spray point by simulating each candidate. Duster::next scans a grid over the record,
 * left scores a candidate by its worst landing within the slip, and blownTo predicts where each
 * speck ends up. The drag and blast come from RecordCleaning, so the forecast follows the game's
 * own constants.
 */
#include "lands/relaxia/record_plan.h"

#include <algorithm>
#include <cmath>

#include "lands/relaxia/record_cleaning.h"

namespace zv {
namespace {

constexpr double grid = 12;  // between the points that he weighs up

// Sums one axis frame by frame, moving before the drag applies, so even a speed below 1 counts
// once. The cut to zero ends the loop.
double travel(double speed) {
  double gone = 0;
  while (speed != 0) {
    gone += speed;
    speed *= RecordCleaning::drag;
    if (std::abs(speed) < 1) speed = 0;
  }
  return gone;
}

}  // namespace

Point Duster::blownTo(Point speck, Point from) {
  const Point away = speck - from;
  const double distance = std::hypot(away.x, away.y);
  if (distance == 0) return speck;
  // Dividing by the cube leaves direction over distance squared: at twice the distance the push is
  // a quarter.
  const Point speed = away * (RecordCleaning::blast / (distance * distance * distance));
  return speck + Point{travel(speed.x), travel(speed.y)};
}

bool Duster::onRecord(const RecordSight& record, Point speck) {
  const Point off = speck - record.centre;
  return std::hypot(off.x, off.y) < record.radius + speckReach;
}

double Duster::left(const RecordSight& record, Point from) const {
  double worst = 0;
  for (const Point slipped :
       {Point{}, Point{slip_, 0}, Point{-slip_, 0}, Point{0, slip_}, Point{0, -slip_}}) {
    double here = 0;
    for (const Point speck : record.specks) {
      const Point rest = blownTo(speck, from + slipped);
      const Point off = rest - record.centre;
      const double inside = record.radius + speckReach - std::hypot(off.x, off.y);
      // Each speck left counts far more than how deep it lies.
      if (inside > 0) here += 1000 + inside;
    }
    worst = std::max(worst, here);
  }
  return worst;
}

std::optional<Point> Duster::next(const RecordSight& record) const {
  // An empty list of specks also counts as clean.
  if (std::ranges::none_of(record.specks, [&](Point speck) { return onRecord(record, speck); }))
    return std::nullopt;
  std::optional<Point> best;
  double fewest = 0;
  for (double x = -record.radius; x <= record.radius; x += grid) {
    for (double y = -record.radius; y <= record.radius; y += grid) {
      // Keeps a finger that slips by slip_ on the record.
      if (std::hypot(x, y) > record.radius - slip_) continue;
      const Point from = record.centre + Point{x, y};
      const double score = left(record, from);
      // On a tie the earlier point stays.
      if (!best || score < fewest) {
        best = from;
        fewest = score;
      }
    }
  }
  return best;
}

}  // namespace zv
