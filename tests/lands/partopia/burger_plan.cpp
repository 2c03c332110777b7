#include "lands/partopia/burger_plan.h"

#include <utility>

namespace zv {
namespace {

constexpr Point leftArrow{216, 556}, rightArrow{744, 556};
// Where a mouth is comfortably on the screen, away from the edges and the labels.
constexpr double reachLeft = 100, reachRight = 860;
constexpr double inViewLeft = 220, inViewRight = 740;

// A meter at or below this is running low: worth a walk to its customer.
constexpr int lowMeter = 3;
// A meter at or above this is topped up: the next burger goes to someone else.
constexpr int toppedUp = BurgerToss::fullMeter - 1;

bool inReach(const BurgerSight& sight, int index) {
  return sight.mouth[index].x >= reachLeft && sight.mouth[index].x <= reachRight;
}

// The hungriest customer among those `among` picks who is still below `below`, if any.
template <class Among>
int lowest(const BurgerSight& sight, int below, Among among) {
  int pick = -1;
  for (int index = 0; index < BurgerToss::customers; ++index) {
    const int level = sight.meter[index];
    if (level >= below || level == 0 || !among(index)) continue;
    if (pick < 0 || level < sight.meter[pick]) pick = index;
  }
  return pick;
}

// Whom to feed next. One out of reach whose meter runs low comes first, unless one in reach is as low;
// then whoever in reach is hungriest until he is topped up; then the hungriest of all, walking to him.
// Walking costs time while every meter empties, so the ones in front are fed first.
int hungriest(const BurgerSight& sight) {
  const auto near = [&](int index) { return inReach(sight, index); };
  const auto far = [&](int index) { return !inReach(sight, index); };
  const auto anyone = [](int) { return true; };
  const int nearPick = lowest(sight, toppedUp, near);
  const int farPick = lowest(sight, lowMeter + 1, far);
  if (farPick >= 0 && (nearPick < 0 || sight.meter[farPick] < sight.meter[nearPick])) return farPick;
  if (nearPick >= 0) return nearPick;
  return lowest(sight, BurgerToss::fullMeter, anyone);
}

}  // namespace

BurgerFeeder::Touch BurgerFeeder::next(const BurgerSight& seen) {
  using enum Touch::Kind;
  const BurgerSight lastSeen = std::exchange(previous_, seen);
  const int target = hungriest(seen);
  if (target < 0 || !seen.burgerInHand) {
    if (holding_ && seen.burgerInHand) {
      holding_ = false;
      return {LetGo};
    }
    return {Wait};
  }
  const Point mouth = seen.mouth[target];
  if (holding_) {
    // Walks until the mouth is well in view, or the view goes no further, then lets go.
    const bool stuck = mouth.x == lastSeen.mouth[target].x;
    if ((mouth.x > inViewLeft && mouth.x < inViewRight) || stuck) {
      holding_ = false;
      return {LetGo};
    }
    return {Wait};
  }
  if (mouth.x < reachLeft || mouth.x > reachRight) {
    holding_ = true;
    return {Walk, mouth.x < reachLeft ? leftArrow : rightArrow};
  }
  return {Throw, mouth};
}

}  // namespace zv
