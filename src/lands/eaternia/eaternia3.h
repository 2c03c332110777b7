#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The oven room. Eaternia's great oven has gone cold, its pressure cooker leaks, and the oven keeper wants a
// wrench to mend it, which only Feard has. Once the oven fix is won the oven roars, the pit in the singer's
// hall opens and its replay is unlocked.
class eaternia3 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {80, 320},   // from the spice hall
      {480, 560},  // the cafe
      {520, 448},  // the oven fix
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeWalk() override;
  void beforeStep() override;
  void addKeeper();
  void addBystanders();
  void addExits();
  void startOvenFix();

  Clip Eaternian1 = clip("eaternian"_art, {384, 40});
  Clip Eaternian2 = clip("eatkeeper"_art, {648, 400});
  Clip Eaternian3 = clip("eaternian"_art, {328, 296});
  Clip Qmark = clip("qmark"_art, {600, 400});
  Clip Smoke = clip("eat1smoke"_art, {760, 536});
  Channel ovensound;
};

}  // namespace zv
