#include "lands/numerica/scenes.h"

#include "lands/numerica/controlscreen.h"
#include "lands/numerica/mcontrolscreen.h"
#include "lands/numerica/numerica3.h"
#include "lands/numerica/numerica4.h"

namespace zv {

void addNumericaScenes(SceneRegistry& scenes) {
  scenes.add<numerica3>(SceneId::Numerica3);
  scenes.add<controlscreen>(SceneId::Controlscreen);
  scenes.add<mcontrolscreen>(SceneId::MControlscreen);
  scenes.add<numerica4>(SceneId::Numerica4);
}

}  // namespace zv
