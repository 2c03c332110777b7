#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// Inside the temple. The oracle gives one hint a visit, and a remark on whatever is brought to her.
class oracleint : public WalkScene {
 public:
  static constexpr Point arrivals[] = {{480, 616}};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addOracle();
  void remarkOnItem();

  Clip Oracleguy = clip("oracleguy"_art, {600, 312});
};

}  // namespace zv
