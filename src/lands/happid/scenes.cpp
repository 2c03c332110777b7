/*
 * Registers a scene class for each id of the Happid land, the replay of the worm crossing
 * included.
 */
#include "lands/happid/scenes.h"

#include "lands/happid/haphouse1.h"
#include "lands/happid/haphouse2.h"
#include "lands/happid/haphouse3.h"
#include "lands/happid/happyland1.h"
#include "lands/happid/happyland2.h"
#include "lands/happid/happyland3.h"
#include "lands/happid/happyland4.h"
#include "lands/happid/happyland5.h"
#include "lands/happid/happyland6.h"
#include "lands/happid/mhappyland1.h"

namespace zv {

void addHappidScenes(SceneRegistry& scenes) {
  scenes.add<happyland1>(SceneId::Happyland1);
  scenes.add<happyland2>(SceneId::Happyland2);
  scenes.add<happyland3>(SceneId::Happyland3);
  scenes.add<happyland4>(SceneId::Happyland4);
  scenes.add<happyland5>(SceneId::Happyland5);
  // One class under two ids: happyland6 compares world.scene with Happyland6ByBoat to choose
  // between landing from the boat and walking in, so both lines are needed.
  scenes.add<happyland6>(SceneId::Happyland6ByBoat);
  scenes.add<happyland6>(SceneId::Happyland6);
  scenes.add<haphouse1>(SceneId::HapHouse1);
  scenes.add<haphouse2>(SceneId::HapHouse2);
  scenes.add<haphouse3>(SceneId::HapHouse3);
  scenes.add<mhappyland1>(SceneId::MHappyland1);
}

}  // namespace zv
