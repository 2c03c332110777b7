#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// Whether the figure or the item he carries stands on a beam pad. The pads block nothing: they are only
// looked at.
bool onPad(const WalkScene& scene, const Node& figure, const Node& pad);

}  // namespace zv
