#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The VIP street behind the bet hall's 200-dacos door. The rogue who hangs about here has the Partopian
// chalice and wants the DJ's secret document for it; the velvet door leads to the VIP coin toss.
class part3 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {480, 560},  // through the bet hall's door
      {480, 432},  // back from the coin toss
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeWalk() override;
  void addRogue();
  void trade();
  void offerTheChalice(Point place, Point arrow);
  void hideQuestionMark() { Qmark.visible = false; }

  Clip VipDoor = clip("part3spc"_art, {368, 152});
  Clip Security = clip("security"_art, {280, 560});
  Clip Partopian = clip("partopian"_art, {40, 456});
  Clip Rogue = clip("rogue"_art, {808, 96});
  Clip Eaternian = clip("eaternian"_art, {32, 40});
  Clip LetterI = clip("_i"_art, {840, 520});
  Clip Qmark = clip("qmark"_art, {800, 64});
  Clip Roguecoin = clip("roguecoin"_art, {752, 150});
};

}  // namespace zv
