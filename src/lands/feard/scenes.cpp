#include "lands/feard/scenes.h"

#include "lands/feard/feard1.h"

namespace zv {

void addFeardScenes(SceneRegistry& scenes) { scenes.add<feard1>(SceneId::Feard1); }

}  // namespace zv
