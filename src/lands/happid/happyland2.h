#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The path that Hapnar lies across until he has had his musjuice, and the tree that drops the happy fruit.
class happyland2 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {480, 560},  // from the worm crossing
      {80, 320},   // from the grinder
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeStep() override;
  void addHapnar();
  void setHapnarWalking(bool walks);
  void walkHapnar();
  void shoveItems();
  void shakeTree();
  void setFruitFalling(bool falls);
  void dropFruit();

  Clip Hapnar = clip("hapnar"_art, {0, 8});
  Clip Tree = clip("happy2SPC"_art, {744, 256});
  Clip Qmark = clip("qmark"_art, {464, 128});
  bool Hapnarmove = false;
  bool happyfruitfall = false;
};

}  // namespace zv
