#pragma once

#include <span>

#include "platform/names.h"
#include "shell/scene_id.h"

namespace zv {

// The large pictures that a scene shows as it opens, its layers above all, at its first arrival; none for a
// number that is no scene. What a scene shows later, or only in some states of the story, may be missing.
std::span<const ArtName> firstPictures(SceneId id);

}  // namespace zv
