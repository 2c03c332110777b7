#include "lands/partopia/burger_plan.h"

#include <utility>

namespace zv {
namespace {

constexpr Point leftArrow{216, 556}, rightArrow{744, 556};
// Where a mouth is comfortably on the screen, away from the edges and the labels.
constexpr double reachLeft = 100, reachRight = 860;
constexpr double inViewLeft = 220, inViewRight = 740;

// The hungriest customer who is not full, if any.
int hungriest(const BurgerSight& sight) {
  int pick = -1;
  for (int index = 0; index < BurgerToss::customers; ++index) {
    const int level = sight.meter[index];
    if (level >= BurgerToss::fullMeter || level == 0) continue;
    if (pick < 0 || level < sight.meter[pick]) pick = index;
  }
  return pick;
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
