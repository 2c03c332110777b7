// The scenes that no exit leads to are decoded ahead from where a talk, a game or a lift leads to them.

#include <set>

#include "shell/ways_beyond_exits.h"
#include "support/arrange.h"
#include "support/game_test.h"

namespace zv {
namespace {

// Every scene but a replay, which the menu of minigames starts, and the house that the story opens in,
// is reached from some other scene, so some scene decodes ahead what it shows first.
TEST_F(GameTest, EveryScenePlayedInTheStoryHasAWayIn) {
  std::set<SceneId> ledInto;
  for (const SceneId id : builtScenes()) {
    pickStartingLineUps(world());
    enter(id, allScenes().find(id)->arrivals.front());
    if (const auto* walking = dynamic_cast<const WalkScene*>(&scene())) {
      for (const Exit& exit : walking->exits()) ledInto.insert(exit.to);
    }
    for (const SceneId to : waysBeyondExits(id)) ledInto.insert(to);
  }
  for (const SceneId id : builtScenes()) {
    const bool replay = id >= replayOf(MinigameId{}) && id < replayOf(MinigameId{minigameCount});
    if (!replay && id != SceneId::HouseInt) {
      EXPECT_TRUE(ledInto.contains(id)) << id << " in src/shell/ways_beyond_exits.cpp";
    }
  }
}

}  // namespace
}  // namespace zv
