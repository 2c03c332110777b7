/*
 * Declares the one function that enters the Happid scenes in a registry.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addHappidScenes(SceneRegistry& scenes);

}  // namespace zv
