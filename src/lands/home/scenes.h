/*
 * Declares the call that registers the home land's scenes.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addHomeScenes(SceneRegistry& scenes);

}  // namespace zv
