#include "lands/eaternia/cafe_plan.h"

#include <optional>

namespace zv {
namespace {

// Where he points to hand a dish over at each row of diners and to put one on the return belt, as the
// dish's place in his hands allows.
constexpr double counterReach = 720;
constexpr double rowMiddles[] = {116, 300, 492};
constexpr double returnX = 232, returnMiddle = 328;

std::optional<int> wantedBy(const CafeSight& seen) {
  std::optional<int> found;
  for (int which = CafeGame::customers - 1; which >= 0; --which) {
    if (seen.orders[which] != seen.heldKind) continue;
    if (!found || !seen.fed[which]) found = which;
  }
  return found;
}

}  // namespace

Point waiterGoal(const CafeSight& seen) {
  if (seen.heldKind.empty()) return takingPlace;
  if (const std::optional<int> diner = wantedBy(seen))
    return {counterReach, rowMiddles[*diner] - seen.heldBelow};
  return {returnX, returnMiddle - seen.heldBelow};
}

}  // namespace zv
