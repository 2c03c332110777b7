/*
 * Declares the one call that registers this land's scenes.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addGlyphmoorScenes(SceneRegistry& scenes);

}  // namespace zv
