#pragma once

#include <span>

#include "shell/scene_registry.h"

namespace zv {

// The scenes of one land, or of the story's frame or the stages, as the tools list them.
struct SceneGroup {
  const char* name;
  void (*add)(SceneRegistry&);
};

// In the order that the story meets them.
std::span<const SceneGroup> sceneGroups();

}  // namespace zv
