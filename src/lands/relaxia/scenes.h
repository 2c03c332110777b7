/*
 * Declares the single entry point through which Relaxia's scenes reach the registry.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addRelaxiaScenes(SceneRegistry& scenes);

}  // namespace zv
