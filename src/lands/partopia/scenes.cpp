#include "lands/partopia/scenes.h"

#include "lands/partopia/burgerz.h"
#include "lands/partopia/part5.h"
#include "lands/partopia/part6.h"

namespace zv {

// The land of neon nights, beyond the oracle: the club's outside and its dumpster, the hub, the bet hall and
// its betting machine, the burger stand, the shop, the dance club, the VIP street and its coin toss.
void addPartopiaScenes(SceneRegistry& scenes) {
  scenes.add<burgerz>(SceneId::Burgerz);
  scenes.add<part5>(SceneId::Part5);
  scenes.add<part6>(SceneId::Part6);
  scenes.add<mburgerz>(SceneId::MBurgerz);
}

}  // namespace zv
