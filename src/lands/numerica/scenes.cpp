#include "lands/numerica/scenes.h"

#include "lands/numerica/controlscreen.h"
#include "lands/numerica/mathtest.h"
#include "lands/numerica/mcontrolscreen.h"
#include "lands/numerica/numerica1.h"
#include "lands/numerica/numerica2.h"
#include "lands/numerica/numerica3.h"
#include "lands/numerica/numerica4.h"
#include "lands/numerica/swim_vat.h"
#include "lands/numerica/warzone.h"

namespace zv {

// The land of numbers, south of Glyphmoor's crossroads, in the order of the road: the shelled border, the
// square with its number gate and six's math test, zero's vat hall and its three swim vats, nine's mirror
// hall with its console, and One's hall.
void addNumericaScenes(SceneRegistry& scenes) {
  scenes.add<warzone>(SceneId::Warzone);
  scenes.add<numerica1>(SceneId::Numerica1);
  scenes.add<mathtest>(SceneId::Mathtest);
  scenes.add<numerica2>(SceneId::Numerica2);
  scenes.add<vat1>(SceneId::Vat1);
  scenes.add<vat2>(SceneId::Vat2);
  scenes.add<vat3>(SceneId::Vat3);
  scenes.add<numerica3>(SceneId::Numerica3);
  scenes.add<controlscreen>(SceneId::Controlscreen);
  scenes.add<numerica4>(SceneId::Numerica4);
  scenes.add<mmathtest>(SceneId::MMathtest);
  scenes.add<mcontrolscreen>(SceneId::MControlscreen);
}

}  // namespace zv
