/*
 * Chooses where to stand on the next beat. Each shot is recorded once per instrument and height by
 * firing it on a practice range from x 0, and the record is then shifted sideways to stand for any
 * x. The search tries a grid of stances against the gem's foreseen course and adds up a cost for
 * missing, coming late, long flight, blockers and crowding. The cheapest plan is remembered, so
 * that the next search leans toward the same stance, and its goal says frame by frame where to
 * head.
 */
#include "support/aim.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stages/motion.h"
#include "support/practice_range.h"

namespace zv {
namespace {

// Over the stances this gives 8 places across, 488 down to 320, and 41 in height, 296 to 616.
constexpr Point stanceGrid{24, 8};
constexpr int longestFlight = 38;

// The gem is taken for a diamond, and a miss is counted in its radii: below 1 is a hit.
constexpr Point gemMiddle{48, 34};
// A box 21 to the side of the middle and 17 above it has a miss of 23/46 + 19/38 = 1 with the soft
// edge, so it just fails to hit.
constexpr Point gemRadius{46, 38};
constexpr double softEdge = 2;  // of a shot's box, where there may be nothing drawn

// What a plan costs, beside its miss.
constexpr double costOfMissing = 4;
constexpr double costOfBlocker = 2;
constexpr double shareIfWornOut = 0.2;  // of a blocker's cost, if the shot takes it away
constexpr double costPerFrameLate = 0.25;
constexpr double costPerFrameOfFlight = 0.015;
// Worth four frames of flight: a new stance must be better by more than that, or he would waver
// between near equals.
constexpr double costOfChange = 0.06;
constexpr double costOfCrowding = 1.5;
constexpr double safeClearance = 32;
constexpr double elbowRoom = 160;

// He moves on both axes at once, so the longer way decides: 168 across and 320 down at speed 8
// take 40 frames.
double framesBetween(Point from, Point to, double speed) {
  return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / speed;
}

// How far apart two boxes are on each axis; 0 where they overlap.
Point gap(const Rect& a, const Rect& b) {
  return {std::max({0.0, a.left - b.right, b.left - a.right}),
          std::max({0.0, a.top - b.bottom, b.top - a.bottom})};
}

// Mirrors a place at the limits until it lies between them: in 100 to 300, 340 becomes 260. A
// range without width would mirror for ever, hence the first condition, which hands the place back
// as it is.
double folded(double place, double least, double most) {
  while (least < most && (place < least || place > most)) place = 2 * (place < least ? least : most) - place;
  return place;
}

Point gemAt(const Sighting& seen, int flightFrame) {
  const Point straight = seen.gem + seen.gemStep * (seen.framesToBeat + flightFrame);
  const Rect& range = seen.gemRange;
  return {folded(straight.x, range.left, range.right), folded(straight.y, range.top, range.bottom)};
}

Point homed(Point from, Point to, Point speed) {
  return {homeIn(from.x, to.x, speed.x), homeIn(from.y, to.y, speed.y)};
}

// Where a chaser will be on the beat if the hero follows the plan.
Point chaserOnBeat(const Sighting& seen, const Plan& plan) {
  Point hero = seen.hero;
  Point chaser = seen.blockerOrigin;
  // Runs one step short of the beat, since riskOf moves the chaser once more before its first
  // comparison.
  for (int left = seen.framesToBeat; left > 1; --left) {
    chaser = homed(chaser, hero, seen.chase);
    hero = homed(hero, plan.goal(hero, seen.heroSpeed, left), {seen.heroSpeed, seen.heroSpeed});
  }
  return chaser;
}

}  // namespace

Point Plan::goal(Point hero, double speed, int framesToBeat) const {
  // At 80 away and speed 8 he needs 10 frames, so he keeps to the lure with 12 left and turns to
  // the stance with 11. Measured anew from where he is, this allows for the way the lure has cost
  // him.
  const bool timeToSpare = framesBetween(hero, stance, speed) + 1 < framesToBeat;
  return {stance.x, timeToSpare ? lureY : stance.y};
}

Plan Aim::plan(const Sighting& seen) {
  Plan best;
  double least = std::numeric_limits<double>::max();
  for (double y = stances.top; y <= stances.bottom; y += stanceGrid.y) {
    const Flight& flight = flightOf(seen.instrument, y);
    for (double x = stances.right; x >= stances.left; x -= stanceGrid.x) {
      Plan plan{.stance = {x, y}};
      const double miss = missOf(flight, seen, plan);
      const double late = framesBetween(seen.hero, plan.stance, seen.heroSpeed) + 1 - seen.framesToBeat;
      const double cost = miss + (miss < 1 ? 0 : costOfMissing) + std::max(0.0, late) * costPerFrameLate +
                          plan.impactFrame * costPerFrameOfFlight +
                          (last_ && last_->stance == plan.stance ? 0 : costOfChange);
      // Risk is never negative, so a plan that is no cheaper without it can be dropped before the
      // slow part.
      if (cost >= least) continue;

      // The stance's own height comes first and a tie doesn't replace it, so he goes luring only
      // where that lowers the cost.
      for (const double lureY : {y, stances.top, stances.bottom}) {
        plan.lureY = lureY;
        const double total = cost + riskOf(flight, seen, plan);
        if (total < least) least = total, best = plan;
      }
    }
  }
  return *(last_ = best);
}

const Aim::Flight& Aim::flightOf(InstrumentId instrument, double y) {
  // A new key gives an empty flight, which means not yet recorded. Adding others to the map later
  // doesn't move this one, so the reference stays good.
  Flight& flight = flights_[{instrument, y}];
  if (!flight.empty()) return flight;

  PracticeRange range(library_, instrument);
  range.hero = {0, y};
  range.rules.tubaPassesBlockers = true;  // so that only its blast counts as live
  range.placeGem(
      {2 * playArea.right, y - gemMiddle.y});  // out of reach, but level for a shot that leans to it
  // Records before each move, so entry 0 is the shot as it leaves.
  for (range.fire(); flight.size() < longestFlight; range.fly()) {
    Moment& moment = flight.emplace_back(Moment{.live = range.live});
    for (const Node* piece : range.shown()) moment.shown.push_back(piece->bounds());
  }
  return flight;
}

// Also notes in the plan when the shot arrives.
double Aim::missOf(const Flight& flight, const Sighting& seen, Plan& plan) {
  double least = std::numeric_limits<double>::max();
  for (int frame = 0; frame < std::ssize(flight); ++frame) {
    const Point middle = gemAt(seen, frame) + gemMiddle - Point{plan.stance.x, 0};
    for (const Rect& box : flight[frame].live) {
      const Point away = gap(box, {middle.x, middle.y, middle.x, middle.y});
      const double miss = (away.x + softEdge) / gemRadius.x + (away.y + softEdge) / gemRadius.y;
      // Follows the nearest approach until something hits, then stays: a later, closer frame
      // lowers the miss but not the time of arrival.
      if (miss < least && least >= 1) plan.impactFrame = frame;
      least = std::min(least, miss);
    }
  }
  return least;
}

double Aim::riskOf(const Flight& flight, const Sighting& seen, const Plan& plan) {
  const bool chasing = seen.chase != Point{};
  double risk = 0;
  // Fades with distance: a threat 80 away costs half of 1.5, one at 160 or more nothing.
  for (const double x : seen.busyOnBeat)
    risk += costOfCrowding * std::max(0.0, 1 - std::abs(x - plan.stance.x) / elbowRoom);
  for (const Rect& blocker : seen.blockers) {
    Point chaser = chasing ? chaserOnBeat(seen, plan) : Point{};
    double clearance = safeClearance;
    for (int frame = 0; frame <= plan.impactFrame; ++frame) {
      chaser = homed(chaser, plan.stance, seen.chase);
      // The first blocker's shift is applied to all of them, so they are taken to move as one.
      const Point moved = chasing ? chaser - seen.blockerOrigin : gemAt(seen, frame) - seen.gem;
      for (const Rect& box : flight[frame].shown) {
        const Point away = gap(box.moved({plan.stance.x, 0}), blocker.moved(moved));
        clearance = std::min(clearance, std::max(away.x, away.y));
      }
    }
    // Contact costs the full 2; a near pass costs at most a half, and 16 clear a quarter.
    risk += clearance == 0 ? costOfBlocker : (1 - clearance / safeClearance) / 2;
  }
  return seen.blockersWearOut ? risk * shareIfWornOut : risk;
}

}  // namespace zv
