#include "lands/techville/scenes.h"

#include "lands/techville/alley.h"
#include "lands/techville/tech1.h"
#include "lands/techville/tech2.h"
#include "lands/techville/tech4.h"
#include "lands/techville/tech6.h"

namespace zv {

// The town on a circuit board, beyond Partopia's shop: the entrance and the street joined by beam pads, the
// hidden alley, the data centre, and the tower whose five floors only the lift joins: the lobby, the hd
// room's floor, a quiet floor, the race's floor and the magnet locker's.
void addTechvilleScenes(SceneRegistry& scenes) {
  scenes.add<tech1>(SceneId::Tech1);
  scenes.add<tech2>(SceneId::Tech2);
  scenes.add<alley>(SceneId::Alley);
  scenes.add<tech4>(SceneId::Tech4);
  scenes.add<tech6>(SceneId::Tech6);
}

}  // namespace zv
