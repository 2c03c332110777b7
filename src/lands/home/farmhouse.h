#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// Inside the great turnip, where gramps stakes his banjo on the peel toss.
class farmhouse : public WalkScene {
 public:
  static constexpr Point arrivals[] = {{416, 552}};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addGramps();
  void giveBanjo();
  void layBanjo(std::optional<Pointing> arrow = {});

  Clip Mus = clip("mus"_art, {584, 320});
  Clip Gramps = clip("gramps"_art, {456, 200});
};

}  // namespace zv
