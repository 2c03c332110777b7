/*
 * Gathers the functions that register each group's scenes into one table, so that a tool can go
 * through them by name.
 */
#include "drive/lands.h"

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

std::span<const SceneGroup> sceneGroups() {
  // Static, because the returned span only points at the table, which has to outlive the call.
  static constexpr SceneGroup groups[] = {
      {"story", addStoryScenes},         {"home", addHomeScenes},         {"happid", addHappidScenes},
      {"glyphmoor", addGlyphmoorScenes}, {"eaternia", addEaterniaScenes}, {"partopia", addPartopiaScenes},
      {"feard", addFeardScenes},         {"numerica", addNumericaScenes}, {"relaxia", addRelaxiaScenes},
      {"techville", addTechvilleScenes}, {"stages", addStages},
  };
  return groups;
}

}  // namespace zv
