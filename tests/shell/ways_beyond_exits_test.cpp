// The scenes that no exit leads to are decoded ahead from where a talk, a game or a lift leads to them.

#include <set>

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
    for (const SceneId to : scene().leadsTo()) ledInto.insert(to);
  }
  for (const SceneId id : builtScenes()) {
    const bool replay = id >= replayOf(MinigameId{}) && id < replayOf(MinigameId{minigameCount});
    if (!replay && id != SceneId::HouseInt) {
      EXPECT_TRUE(ledInto.contains(id)) << id << " is led to by no scene";
    }
  }
}

}  // namespace
}  // namespace zv
