#pragma once

#include <functional>

#include "lands/relaxia/record_plan.h"
#include "support/game_test.h"

// A player of record cleaning with a true eye and a true finger, who sprays by the same plan as the child.

namespace zv {

// The record and its dust as they lie now.
RecordSight recordNow(const Session& session);

// Sprays whenever the record is out and its dust lies still, until `enough` holds (asked once a frame), a
// balloon opens or the run is over.
void cleanRecords(
    Player& player, const std::function<bool()>& enough = [] { return false; });

}  // namespace zv
