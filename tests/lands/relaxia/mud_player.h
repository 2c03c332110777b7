#pragma once

#include <functional>

#include "lands/relaxia/mud_plan.h"
#include "support/game_test.h"

// A player of the mud bath with a true eye and a true finger, who rubs by the same plan as the child.

namespace zv {

// Rubs until `enough` holds (asked once a frame), a balloon opens or the bath is left.
void rubMud(
    Player& player, const MudSearch& search, const std::function<bool()>& enough = [] { return false; });

}  // namespace zv
