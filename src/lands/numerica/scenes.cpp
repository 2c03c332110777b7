#include "lands/numerica/scenes.h"

#include "lands/numerica/mathtest.h"
#include "lands/numerica/numerica1.h"
#include "lands/numerica/warzone.h"

namespace zv {

// The land of numbers, south of Glyphmoor's crossroads: the shelled border, the square with its number gate,
// and six's math test with its replay.
void addNumericaScenes(SceneRegistry& scenes) {
  scenes.add<warzone>(SceneId::Warzone);
  scenes.add<numerica1>(SceneId::Numerica1);
  scenes.add<mathtest>(SceneId::Mathtest);
  scenes.add<mmathtest>(SceneId::MMathtest);
}

}  // namespace zv
