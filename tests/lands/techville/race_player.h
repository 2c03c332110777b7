#pragma once

#include <functional>

#include "lands/techville/race_plan.h"
#include "support/game_test.h"

// A driver of the race with true eyes, who works the pedal by the same plan as the child.

namespace zv {

RaceSight raceNow(const Session& session);

// Drives from the start light until the race is over, `enough` holds (asked once a frame) or a balloon opens.
void driveRace(
    Player& player, const RaceDriver& driver, const std::function<bool()>& enough = [] { return false; });

}  // namespace zv
