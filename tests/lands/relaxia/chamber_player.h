#pragma once

#include <functional>
#include <vector>

#include "lands/relaxia/chamber_plan.h"
#include "support/game_test.h"

// A player of the thought chamber with a true eye and a true finger, who flicks by the same plan as the
// child.

namespace zv {

// The worries that lie still on the field now, as boxes: those already flicked are on their way.
std::vector<Rect> stillWorries(const Session& session);

// Flicks worries away, one whenever the plan finds one, until `enough` holds (asked once a frame), a balloon
// opens or the run is over.
void flickWorries(
    Player& player, const std::function<bool()>& enough = [] { return false; });

// One flick, by touches.
void flick(Player& player, const Flick& flick);

}  // namespace zv
