/*
 * Lets callers register Techville's scenes without including their classes.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

// Binds each scene class to its own SceneId.
void addTechvilleScenes(SceneRegistry& scenes);

}  // namespace zv
