/*
 * Ties the scene ids Test0 to Test9 to the classes that play them. A further stage needs its
 * header included here and its own line in addStages, since scenechange re-enters the current
 * scene for an id without a class.
 */
#include "stages/scenes.h"

#include "stages/test0.h"
#include "stages/test1.h"
#include "stages/test2.h"
#include "stages/test3.h"
#include "stages/test4.h"
#include "stages/test5.h"
#include "stages/test6.h"
#include "stages/test7.h"
#include "stages/test8.h"
#include "stages/test9.h"

namespace zv {

void addStages(SceneRegistry& scenes) {
  scenes.add<test0>(SceneId::Test0);
  scenes.add<test1>(SceneId::Test1);
  scenes.add<test2>(SceneId::Test2);
  scenes.add<test3>(SceneId::Test3);
  scenes.add<test4>(SceneId::Test4);
  scenes.add<test5>(SceneId::Test5);
  scenes.add<test6>(SceneId::Test6);
  scenes.add<test7>(SceneId::Test7);
  scenes.add<test8>(SceneId::Test8);
  scenes.add<test9>(SceneId::Test9);
}

}  // namespace zv
