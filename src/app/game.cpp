/*
 * Gathers the scenes of the stages, the story and nine lands into one registry, which the first
 * call of allScenes() builds and later calls share.
 */
#include "app/game.h"

#include "lands/eaternia/scenes.h"
#include "lands/feard/scenes.h"
#include "lands/glyphmoor/scenes.h"
#include "lands/happid/scenes.h"
#include "lands/home/scenes.h"
#include "lands/numerica/scenes.h"
#include "lands/partopia/scenes.h"
#include "lands/relaxia/scenes.h"
#include "lands/techville/scenes.h"
#include "stages/scenes.h"
#include "story/scenes.h"

namespace zv {

const SceneRegistry& allScenes() {
  // The local static runs the lambda once, and const keeps the filled registry from changing
  // afterwards.
  static const SceneRegistry registry = [] {
    SceneRegistry scenes;
    addStages(scenes);
    addStoryScenes(scenes);
    addHomeScenes(scenes);
    addHappidScenes(scenes);
    addGlyphmoorScenes(scenes);
    addEaterniaScenes(scenes);
    addPartopiaScenes(scenes);
    addFeardScenes(scenes);
    addNumericaScenes(scenes);
    addRelaxiaScenes(scenes);
    addTechvilleScenes(scenes);
    return scenes;
  }();
  return registry;
}

}  // namespace zv
