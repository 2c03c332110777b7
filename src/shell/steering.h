#pragma once

#include "platform/geometry.h"

// From where the pointer is to which way the figure walks.

namespace zv {

inline constexpr double walkingSpeed = 8;  // points a frame, on each axis that moves

enum class Ways { Eight, Four };

// Touch mode: `offset` runs from the figure to the pointer. He stops within ten points of it.
bool withinReach(Point offset);
Point stepTowards(Point offset, Ways ways);

// Pad mode: `offset` runs from the pad's centre to the pointer.
Point stepByPad(Point offset, Ways ways);

}  // namespace zv
