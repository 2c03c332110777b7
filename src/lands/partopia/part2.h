#pragma once

#include "shell/dacos_label.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The bet hall, west of the hub. Walking into the betting machine opens its close-up; the door at the top
// lets through only whoever holds 200 dacos, and takes none of them.
class part2 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {880, 344},  // from the hub
      {480, 80},   // back through the dacos door
  };
  static constexpr int doorPrice = 200;  // held, not paid

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addMachine();
  void addVisitors();
  void addExits();
  void afterWalk() override;

  Clip Happid = clip("happid"_art, {216, 560});
  Clip Happidshadow = clip("happidshadow"_art, {216, 568});
  Clip Feard = clip("feard"_art, {128, 72});
  Clip Partopian = clip("partopian"_art, {272, 328});
  Clip M = clip("_m"_art, {608, 192});
  Clip Security = clip("security"_art, {384, 24});
  bool snoot = false;  // he walked into the machine in this frame
};

}  // namespace zv
