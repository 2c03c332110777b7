#include "lands/techville/scenes.h"

#include "lands/techville/mrace.h"
#include "lands/techville/race.h"
#include "lands/techville/tech7.h"

namespace zv {

// The town on a circuit board, beyond Partopia's shop: the entrance and the street joined by beam pads, the
// hidden alley, the data centre, and the tower whose five floors only the lift joins: the lobby, the hd
// room's floor, a quiet floor, the race's floor and the magnet locker's.
void addTechvilleScenes(SceneRegistry& scenes) {
  scenes.add<tech7>(SceneId::Tech7);
  scenes.add<race>(SceneId::Race);
  scenes.add<mrace>(SceneId::MRace);
}

}  // namespace zv
