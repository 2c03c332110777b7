#include "lands/relaxia/scenes.h"

#include "lands/relaxia/chamber.h"
#include "lands/relaxia/mchamber.h"
#include "lands/relaxia/mmudbath.h"
#include "lands/relaxia/mrecord.h"
#include "lands/relaxia/mudbath.h"
#include "lands/relaxia/record.h"
#include "lands/relaxia/relaxia1.h"
#include "lands/relaxia/relaxia2.h"
#include "lands/relaxia/relaxia3.h"
#include "lands/relaxia/relaxia4.h"
#include "lands/relaxia/relaxia5.h"
#include "lands/relaxia/relaxia6.h"

namespace zv {

// The land of clouds and baths below Eaternia's bottomless pit: the landing where the pit comes out, the hub,
// the deptank and its thought chamber, the record Relaxian and his records, the bath keeper and the mud
// bath, and the Supreme Relaxian's hall. The hub's far side opens on the home kingdom's cave.
void addRelaxiaScenes(SceneRegistry& scenes) {
  scenes.add<relaxia1>(SceneId::Relaxia1);
  scenes.add<relaxia2>(SceneId::Relaxia2);
  scenes.add<relaxia3>(SceneId::Relaxia3);
  scenes.add<chamber>(SceneId::Chamber);
  scenes.add<mchamber>(SceneId::MChamber);
  scenes.add<relaxia4>(SceneId::Relaxia4);
  scenes.add<relaxia5>(SceneId::Relaxia5);
  scenes.add<relaxia6>(SceneId::Relaxia6);
  scenes.add<record>(SceneId::Record);
  scenes.add<mrecord>(SceneId::MRecord);
  scenes.add<mudbath>(SceneId::Mudbath);
  scenes.add<mmudbath>(SceneId::MMudbath);
}

}  // namespace zv
