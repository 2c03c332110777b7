#include "lands/feard/scenes.h"

#include "lands/feard/feard1.h"
#include "lands/feard/feard2.h"
#include "lands/feard/feard3.h"
#include "lands/feard/feard4.h"
#include "lands/feard/feard5.h"
#include "lands/feard/feard6.h"

namespace zv {

void addFeardScenes(SceneRegistry& scenes) {
  scenes.add<feard1>(SceneId::Feard1);
  scenes.add<feard2>(SceneId::Feard2);
  scenes.add<feard3>(SceneId::Feard3);
  scenes.add<feard4>(SceneId::Feard4);
  scenes.add<feard5>(SceneId::Feard5);
  scenes.add<feard6>(SceneId::Feard6);
}

}  // namespace zv
