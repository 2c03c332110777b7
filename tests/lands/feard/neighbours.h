#pragma once

#include "app/game.h"
#include "shell/scene.h"

// The hall and the king's room lead into the ghost maze and to bone picking. Where either is not yet in the
// game, a scene that keeps still stands in for it, so that a test sees where he went and can bring him back
// as that scene would.

namespace zv {

class KeepsStill : public Scene {
 public:
  using Scene::Scene;

 private:
  void sceneset() override {}
};

inline const SceneRegistry& withFeardNeighbours() {
  static const SceneRegistry registry = [] {
    SceneRegistry scenes = allScenes();
    for (const SceneId neighbour : {SceneId::Feard7, SceneId::Bonepick}) {
      if (!scenes.find(neighbour)) scenes.add<KeepsStill>(neighbour);
    }
    return scenes;
  }();
  return registry;
}

}  // namespace zv
