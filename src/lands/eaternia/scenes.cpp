#include "lands/eaternia/scenes.h"

#include "lands/eaternia/eaternia1.h"
#include "lands/eaternia/eaternia2.h"
#include "lands/eaternia/eaternia3.h"
#include "lands/eaternia/eaternia4.h"
#include "lands/eaternia/eaternia5.h"
#include "lands/eaternia/mcafe.h"
#include "lands/eaternia/meaternia1.h"
#include "lands/eaternia/ovenfix.h"
#include "lands/eaternia/spiceinvader.h"
#include "lands/eaternia/tbp.h"

namespace zv {

// The food land, east of the farm: the gate with its zants, the spice hall, the oven room, the cafe, the
// singer's hall at the pit's edge and the bottomless pit, with their games.
void addEaterniaScenes(SceneRegistry& scenes) {
  scenes.add<eaternia1>(SceneId::Eaternia1);
  scenes.add<eaternia2>(SceneId::Eaternia2);
  scenes.add<spiceinvader>(SceneId::Spiceinvader);
  scenes.add<mspiceinvader>(SceneId::MSpiceinvader);
  scenes.add<meaternia1>(SceneId::MEaternia1);
  scenes.add<eaternia5>(SceneId::Eaternia5);
  scenes.add<mcafe>(SceneId::MCafe);
  scenes.add<eaternia3>(SceneId::Eaternia3);
  scenes.add<eaternia4>(SceneId::Eaternia4);
  scenes.add<ovenfix>(SceneId::Ovenfix);
  scenes.add<movenfix>(SceneId::MOvenfix);
  scenes.add<tbp>(SceneId::Tbp);
  scenes.add<mtbp>(SceneId::MTbp);
}

}  // namespace zv
