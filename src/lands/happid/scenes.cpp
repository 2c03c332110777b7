#include "lands/happid/scenes.h"

#include "lands/happid/haphouse1.h"
#include "lands/happid/haphouse2.h"
#include "lands/happid/haphouse3.h"

namespace zv {

void addHappidScenes(SceneRegistry& scenes) {
  scenes.add<haphouse1>(SceneId::HapHouse1);
  scenes.add<haphouse2>(SceneId::HapHouse2);
  scenes.add<haphouse3>(SceneId::HapHouse3);
}

}  // namespace zv
