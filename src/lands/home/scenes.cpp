#include "lands/home/scenes.h"

#include "lands/home/castle.h"

namespace zv {

void addHomeScenes(SceneRegistry& scenes) { scenes.add<castle>(SceneId::Castle); }

}  // namespace zv
