#pragma once

#include <functional>
#include <vector>

#include "lands/feard/bonepick_plan.h"
#include "support/game_test.h"

// A player of bone picking with a true eye and a true finger, who picks by the same plan as the child.

namespace zv {

// The pieces on the table now, bottom to top.
std::vector<MeatSight> tableNow(const Session& session);

// Picks meat, a tap whenever the plan finds a safe one, until `enough` holds (asked once a frame), a balloon
// opens or the run is over.
void pickMeat(
    Player& player, const std::function<bool()>& enough = [] { return false; });

}  // namespace zv
