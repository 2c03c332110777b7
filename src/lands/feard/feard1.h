#pragma once

#include "lands/feard/light.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The dark hall at the foot of the Happid cellar stairs, where Feard begins. Two Feards keep it, and the gap
// in the west wall leads into the corridors where the gorgs run. Whoever a gorg catches is put back here.
class feard1 : public WalkScene {
 public:
  static constexpr Point fromCellar{704, 320};
  static constexpr Point fromCorridor{80, 320};
  static constexpr Point afterCatch{128, 320};
  static constexpr Point arrivals[] = {fromCellar, fromCorridor, afterCatch};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addStairs();

  Clip Feard1spc = clip("feard1spc"_art, {736, 304});
  Clip Feard = clip("feard"_art, {160, 320});
  Clip Feard1 = clip("feard"_art, {640, 200});
  Light Lightmask{display, carriedLamp(*this)};
};

}  // namespace zv
