/*
 * Declares the call that enters the stages into a scene registry.
 */
#pragma once

#include "shell/scene_registry.h"

namespace zv {

void addStages(SceneRegistry& scenes);

}  // namespace zv
