/*
 * Declares the one call that registers the story's scenes.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addStoryScenes(SceneRegistry& scenes);

}  // namespace zv
