#include "lands/feard/scenes.h"

#include "lands/feard/bonepick.h"
#include "lands/feard/feard1.h"
#include "lands/feard/feard7.h"
#include "lands/feard/feard8.h"
#include "lands/feard/feard9.h"
#include "lands/feard/mbonepick.h"
#include "lands/feard/mfeard7.h"

namespace zv {

void addFeardScenes(SceneRegistry& scenes) {
  scenes.add<feard1>(SceneId::Feard1);
  scenes.add<feard7>(SceneId::Feard7);
  scenes.add<feard8>(SceneId::Feard8);
  scenes.add<feard9>(SceneId::Feard9);
  scenes.add<bonepick>(SceneId::Bonepick);
  scenes.add<mbonepick>(SceneId::MBonepick);
  scenes.add<mfeard7>(SceneId::MFeard7);
}

}  // namespace zv
