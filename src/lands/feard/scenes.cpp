/*
 * Binds each scene class of Feard to the SceneId under which the registry knows it.
 */
#include "lands/feard/scenes.h"

#include "lands/feard/bonepick.h"
#include "lands/feard/feard1.h"
#include "lands/feard/feard2.h"
#include "lands/feard/feard3.h"
#include "lands/feard/feard4.h"
#include "lands/feard/feard5.h"
#include "lands/feard/feard6.h"
#include "lands/feard/feard7.h"
#include "lands/feard/feard8.h"
#include "lands/feard/feard9.h"
#include "lands/feard/mbonepick.h"
#include "lands/feard/mfeard7.h"

namespace zv {

void addFeardScenes(SceneRegistry& scenes) {
  scenes.add<feard1>(SceneId::Feard1);
  scenes.add<feard2>(SceneId::Feard2);
  scenes.add<feard3>(SceneId::Feard3);
  scenes.add<feard4>(SceneId::Feard4);
  scenes.add<feard5>(SceneId::Feard5);
  scenes.add<feard6>(SceneId::Feard6);
  scenes.add<feard7>(SceneId::Feard7);
  scenes.add<feard8>(SceneId::Feard8);
  scenes.add<feard9>(SceneId::Feard9);
  scenes.add<bonepick>(SceneId::Bonepick);
  // The replays have ids of their own beside Bonepick and Feard7, so the same maze or bone table
  // can be entered as a story scene or as a minigame without either id standing for both.
  scenes.add<mbonepick>(SceneId::MBonepick);
  scenes.add<mfeard7>(SceneId::MFeard7);
}

}  // namespace zv
