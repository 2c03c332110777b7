/*
 * Ties each story scene class to the SceneId it is entered by; a scene added to the story needs
 * its header and a line here.
 */
#include "story/scenes.h"

#include "story/deathscreen.h"
#include "story/deathscreen2.h"
#include "story/endscreen.h"
#include "story/houseint.h"
#include "story/introscreen.h"
#include "story/kingsroom.h"

namespace zv {

void addStoryScenes(SceneRegistry& scenes) {
  scenes.add<introscreen>(SceneId::Title);
  scenes.add<houseint>(SceneId::HouseInt);
  scenes.add<deathscreen>(SceneId::TestRoom);
  scenes.add<deathscreen2>(SceneId::RematchHall);
  scenes.add<kingsroom>(SceneId::KingsRoom);
  scenes.add<endscreen>(SceneId::EndScreen);
}

}  // namespace zv
