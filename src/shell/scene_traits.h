#pragma once

#include "shell/scene_id.h"

namespace zv {

// What the scene switch knows of a scene before it makes it.
struct SceneTraits {
  enum class Kind { Story, Minigame };
  enum class Room { Open, Small, AsBefore };
  enum class Item { Carried, LeftAlone };

  SceneId id;
  Kind kind;
  int music;  // scenes of one group share a track, which plays on from one to the next
  Room room;
  Item item;  // whether the carried item moves to the entry position
};

// Null for the title, which is never switched to, and for a number that is no scene.
const SceneTraits* findTraits(SceneId id);

}  // namespace zv
