#pragma once

#include "platform/sdl/renderer.h"
#include "shell/scene.h"

namespace zv {

// Colours in what a walk scene tests the figure against as it now stands: what blocks him red, what he can
// step onto yellow, and the exits blue. Any other scene is left as it is.
void overlayWalls(sdl::Renderer& renderer, const Scene& scene);

}  // namespace zv
