#include "lands/techville/scenes.h"

#include "lands/techville/elevator.h"
#include "lands/techville/hd.h"
#include "lands/techville/tech3.h"
#include "lands/techville/tech5.h"
#include "lands/techville/tech8.h"

namespace zv {

// The town on a circuit board, beyond Partopia's shop: the entrance and the street joined by beam pads, the
// hidden alley, the data centre, and the tower whose five floors only the lift joins: the lobby, the hd
// room's floor, a quiet floor, the race's floor and the magnet locker's.
void addTechvilleScenes(SceneRegistry& scenes) {
  scenes.add<tech5>(SceneId::Tech5);
  scenes.add<hd>(SceneId::Hd);
  scenes.add<tech8>(SceneId::Tech8);
  scenes.add<tech3>(SceneId::Tech3);
  scenes.add<elevator>(SceneId::Elevator);
}

}  // namespace zv
