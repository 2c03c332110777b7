#include "lands/numerica/scenes.h"

#include "lands/numerica/numerica2.h"
#include "lands/numerica/swim_vat.h"

namespace zv {

void addNumericaScenes(SceneRegistry& scenes) {
  scenes.add<numerica2>(SceneId::Numerica2);
  scenes.add<vat1>(SceneId::Vat1);
  scenes.add<vat2>(SceneId::Vat2);
  scenes.add<vat3>(SceneId::Vat3);
}

}  // namespace zv
