#include "lands/techville/scenes.h"

#include "lands/techville/alley.h"
#include "lands/techville/elevator.h"
#include "lands/techville/hd.h"
#include "lands/techville/mrace.h"
#include "lands/techville/race.h"
#include "lands/techville/tech1.h"
#include "lands/techville/tech2.h"
#include "lands/techville/tech3.h"
#include "lands/techville/tech4.h"
#include "lands/techville/tech5.h"
#include "lands/techville/tech6.h"
#include "lands/techville/tech7.h"
#include "lands/techville/tech8.h"

namespace zv {

// The town on a circuit board, beyond Partopia's shop: the entrance and the street joined by beam pads, the
// hidden alley, the data centre, and the tower whose five floors only the lift joins: the lobby, the hd
// room's floor, a quiet floor, the race's floor and the magnet locker's.
void addTechvilleScenes(SceneRegistry& scenes) {
  scenes.add<tech1>(SceneId::Tech1);
  scenes.add<tech2>(SceneId::Tech2);
  scenes.add<alley>(SceneId::Alley);
  scenes.add<tech3>(SceneId::Tech3);
  scenes.add<tech4>(SceneId::Tech4);
  scenes.add<elevator>(SceneId::Elevator);
  scenes.add<tech5>(SceneId::Tech5);
  scenes.add<hd>(SceneId::Hd);
  scenes.add<tech6>(SceneId::Tech6);
  scenes.add<tech7>(SceneId::Tech7);
  scenes.add<race>(SceneId::Race);
  scenes.add<tech8>(SceneId::Tech8);
  scenes.add<mrace>(SceneId::MRace);
}

}  // namespace zv
