#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The spice hall. The spice trader sends the player into the spice game; once it is won, his tuba lies on
// the floor until it is taken.
class eaternia2 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {480, 80},   // from the gate
      {880, 320},  // from the oven room
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addTrader();
  void layTuba();
  void beforeWalk() override;
  void beforeStep() override;
  void afterWalk() override;
  void tossSpice();

  Clip Eaternian1 = clip("eaternian"_art, {136, 40});
  Clip Eaternian2 = clip("eattrader"_art, {800, 40});
  Clip Qmark = clip("qmark"_art, {800, 88});
  Clip Spices = clip("spices"_art, {360, 304});
  Clip* Eaternian3 = nullptr;
  double fallspeed = 0;
  bool playgame = false;  // the trader's request has been closed: off to the game
};

}  // namespace zv
