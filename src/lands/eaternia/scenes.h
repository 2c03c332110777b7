/*
 * Declares the call that registers this land's scenes by id.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addEaterniaScenes(SceneRegistry& scenes);

}  // namespace zv
