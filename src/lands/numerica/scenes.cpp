#include "lands/numerica/scenes.h"

namespace zv {

void addNumericaScenes(SceneRegistry& /*scenes*/) {}

}  // namespace zv
