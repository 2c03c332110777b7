/*
 * Declares the call that registers the Feard scenes.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addFeardScenes(SceneRegistry& scenes);

}  // namespace zv
