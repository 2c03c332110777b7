#include "lands/partopia/scenes.h"

#include "lands/partopia/dacomachine.h"
#include "lands/partopia/part1.h"
#include "lands/partopia/part2.h"
#include "lands/partopia/part3.h"
#include "lands/partopia/part4.h"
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
}

}  // namespace zv
