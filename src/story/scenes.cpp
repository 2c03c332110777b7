#include "story/scenes.h"

#include "story/deathscreen.h"
#include "story/deathscreen2.h"
#include "story/kingsroom.h"

namespace zv {

void addStoryScenes(SceneRegistry& scenes) {
  scenes.add<deathscreen>(SceneId::TestRoom);
  scenes.add<deathscreen2>(SceneId::RematchHall);
  scenes.add<kingsroom>(SceneId::KingsRoom);
}

}  // namespace zv
