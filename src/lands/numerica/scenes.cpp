#include "lands/numerica/scenes.h"

#include "lands/numerica/numerica4.h"

namespace zv {

void addNumericaScenes(SceneRegistry& scenes) { scenes.add<numerica4>(SceneId::Numerica4); }

}  // namespace zv
