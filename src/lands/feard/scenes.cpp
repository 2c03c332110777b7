#include "lands/feard/scenes.h"

#include "lands/feard/feard1.h"
#include "lands/feard/feard7.h"
#include "lands/feard/mfeard7.h"

namespace zv {

void addFeardScenes(SceneRegistry& scenes) {
  scenes.add<feard1>(SceneId::Feard1);
  scenes.add<feard7>(SceneId::Feard7);
  scenes.add<mfeard7>(SceneId::MFeard7);
}

}  // namespace zv
