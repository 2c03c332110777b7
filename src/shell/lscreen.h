#pragma once

#include "shell/scene.h"

namespace zv {

// The loading screen: a gorg chases the hero across it, and then the title opens.
class lscreen : public Scene {
 public:
  explicit lscreen(zelvane& owner) : Scene(owner, {}) {}

 private:
  void sceneset() override;
  void updateScene() override;

  Clip G4 = clip("gorg4"_art, {1104, 272});
  Clip dood = clip("guy"_art, {944, 328});
};

}  // namespace zv
