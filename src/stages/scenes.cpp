#include "stages/scenes.h"

#include "stages/test0.h"
#include "stages/test1.h"

namespace zv {

void addStages(SceneRegistry& scenes) {
  scenes.add<test0>(SceneId::Test0);
  scenes.add<test1>(SceneId::Test1);
}

}  // namespace zv
