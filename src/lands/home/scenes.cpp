#include "lands/home/scenes.h"

#include "lands/home/castle.h"
#include "lands/home/castleinside.h"
#include "lands/home/home.h"
#include "lands/home/school.h"

namespace zv {

void addHomeScenes(SceneRegistry& scenes) {
  scenes.add<castle>(SceneId::Castle);
  scenes.add<castleinside>(SceneId::CastleInside);
  scenes.add<home>(SceneId::Home);
  scenes.add<school>(SceneId::School);
}

}  // namespace zv
