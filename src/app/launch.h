#pragma once

#include <functional>

#include "app/game.h"

namespace zv {

// Launches the game on this device, in its window, and plays it until it quits. Gives the exit status.
// `ready` sees the game before its first frame; a test build takes hold of it there.
int launchInWindow(const std::function<void(Game&)>& ready = {});

}  // namespace zv
