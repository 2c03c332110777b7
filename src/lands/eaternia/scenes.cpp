#include "lands/eaternia/scenes.h"

#include "lands/eaternia/eaternia3.h"
#include "lands/eaternia/eaternia4.h"
#include "lands/eaternia/ovenfix.h"
#include "lands/eaternia/tbp.h"

namespace zv {

// The food land, east of the farm: the gate with its zants, the spice hall, the oven room, the cafe, the
// singer's hall at the pit's edge and the bottomless pit, with their games.
void addEaterniaScenes(SceneRegistry& scenes) {
  scenes.add<eaternia3>(SceneId::Eaternia3);
  scenes.add<eaternia4>(SceneId::Eaternia4);
  scenes.add<ovenfix>(SceneId::Ovenfix);
  scenes.add<movenfix>(SceneId::MOvenfix);
  scenes.add<tbp>(SceneId::Tbp);
  scenes.add<mtbp>(SceneId::MTbp);
}

}  // namespace zv
