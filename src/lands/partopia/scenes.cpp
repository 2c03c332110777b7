#include "lands/partopia/scenes.h"

#include "lands/partopia/clubext.h"
#include "lands/partopia/dumpgame.h"

namespace zv {

// The land of neon nights, beyond the oracle: the club's outside and its dumpster, the hub, the bet hall and
// its betting machine, the burger stand, the shop, the dance club, the VIP street and its coin toss.
void addPartopiaScenes(SceneRegistry& scenes) {
  scenes.add<clubext>(SceneId::Clubext);
  scenes.add<dumpgame>(SceneId::Dumpgame);
  scenes.add<mdumpgame>(SceneId::MDumpgame);
}

}  // namespace zv
