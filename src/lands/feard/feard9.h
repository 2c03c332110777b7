#pragma once

#include "lands/feard/light.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The Feard king's room, above the hall. The king wants his supper bones picked clean and pays for it with
// his wrench. A spiral stair in the corner climbs all the way to the hero's own front yard, and the first
// visit opens it from that end as well.
class feard9 : public WalkScene {
 public:
  static constexpr Point fromHall{480, 560};
  static constexpr Point fromHome{168, 96};
  static constexpr Point arrivals[] = {fromHall, fromHome};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addKing();
  void addExits();
  void layWrench();

  Clip Fire1 = clip("fire"_art, {720, 80});
  Clip Fire2 = clip("fire"_art, {56, 400});
  Clip stair = clip("feard1spc"_art, {80, 80});
  Clip Feardking = clip("feardking"_art, {440, 64});
  Clip Feard = clip("feard"_art, {160, 320});
  Clip Feard1 = clip("feard"_art, {800, 160});
  Light Lightmask{display, flashlightLamp(*this), Light::dimmed};
};

}  // namespace zv
