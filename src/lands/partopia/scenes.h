/*
 * Declares the function that registers Partopia's scenes with the scene registry.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addPartopiaScenes(SceneRegistry& scenes);

}  // namespace zv
