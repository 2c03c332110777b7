#include "lands/partopia/scenes.h"

#include "lands/partopia/burgerz.h"
#include "lands/partopia/clubext.h"
#include "lands/partopia/dacomachine.h"
#include "lands/partopia/dumpgame.h"
#include "lands/partopia/part1.h"
#include "lands/partopia/part2.h"
#include "lands/partopia/part3.h"
#include "lands/partopia/part4.h"
#include "lands/partopia/part5.h"
#include "lands/partopia/part6.h"
#include "lands/partopia/vipgame.h"

namespace zv {

// The land of neon nights, beyond the oracle: the club's outside and its dumpster, the hub, the bet hall and
// its betting machine, the burger stand, the shop, the dance club, the VIP street and its coin toss.
void addPartopiaScenes(SceneRegistry& scenes) {
  scenes.add<part3>(SceneId::Part3);
  scenes.add<vipgame>(SceneId::Vipgame);
  scenes.add<part4>(SceneId::Part4);
  scenes.add<part1>(SceneId::Part1);
  scenes.add<part2>(SceneId::Part2);
  scenes.add<dacomachine>(SceneId::Dacomachine);
  scenes.add<burgerz>(SceneId::Burgerz);
  scenes.add<part5>(SceneId::Part5);
  scenes.add<part6>(SceneId::Part6);
  scenes.add<mburgerz>(SceneId::MBurgerz);
  scenes.add<clubext>(SceneId::Clubext);
  scenes.add<dumpgame>(SceneId::Dumpgame);
  scenes.add<mdumpgame>(SceneId::MDumpgame);
}

}  // namespace zv
