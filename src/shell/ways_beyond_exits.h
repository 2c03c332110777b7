#pragma once

#include <vector>

#include "shell/scene_id.h"

namespace zv {

// The scenes that a scene leads to other than through its exits: a talk or a touch that starts a game or
// takes the hero somewhere, a way that the story turns, and the stage of the song that the scene offers. A
// scene whose own table says where it goes, as the lift's floors and a beam pad, adds those itself.
std::vector<SceneId> waysBeyondExits(SceneId from);

}  // namespace zv
