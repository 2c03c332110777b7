/*
 * Declares the call that enters Numerica's scenes in the scene registry.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addNumericaScenes(SceneRegistry& scenes);

}  // namespace zv
