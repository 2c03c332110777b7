#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The river, dry until the worm grinder runs, and the pirate's boat that sails down it.
class happyland4 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {880, 488},  // from the grinder
      {440, 360},  // back from the boat map
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeWalk() override;
  void board();

  Clip Boat = clip("boat"_art, {144, 320});
  Clip Pirateshad = clip("happidshadow"_art, {496, 512});
  Clip Qmark = clip("qmark"_art, {480, 448});
  bool boatgo = false;
};

}  // namespace zv
