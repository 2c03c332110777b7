#include "lands/partopia/scenes.h"

namespace zv {

// The land of neon nights, beyond the oracle: the club's outside and its dumpster, the hub, the bet hall and
// its betting machine, the burger stand, the shop, the dance club, the VIP street and its coin toss.
void addPartopiaScenes(SceneRegistry& scenes) { (void)scenes; }

}  // namespace zv
