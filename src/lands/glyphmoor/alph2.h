#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The statue square: H keeps what is left of the statue, and the four talking blocks keep him company.
// With the piece that Numerica gives, the blueprint puzzle stands it up again as a great chalice.
class alph2 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {880, 320},  // from the gate
      {136, 216},  // from A's room
      {480, 560},  // from the crossroads
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addStatue();
  void addBlocks();
  void addBlockTops();
  void addH();
  void addO();
  void addExits();
  void settleRestoredStatue();
  void startPuzzle() { leaveTo(SceneId::Statuegame, dood.position()); }

  Clip Qmark = clip("qmark"_art, {784, 128});
  bool hSpoke = false;  // H has said his first words this visit, which loosens the others' tongues
};

}  // namespace zv
