#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The Happid village, with its three houses and the gate to the castle. It has two ids: under one
// the player comes ashore from the boat, under the other he walks in.
class happyland6 : public WalkScene {
 public:
  static constexpr Point quay{160, 288};
  static constexpr Point arrivals[] = {
      quay,       {368, 296},  // from the clarinet house
      {440, 576},              // the king's
      {816, 296},              // Harry's
      {880, 496},              // the castle
  };

  happyland6(zelvane& owner, Point entryPoint)
      : WalkScene(owner, owner.scene == SceneId::Happyland6ByBoat ? quay : entryPoint) {}

 private:
  void sceneset() override;
  void beforeWalk() override;
  void afterStep() override;
  void addVillagers();
  void waitOnBoat();
  void openGate();
  void addExits();

  Clip Boat = clip("boat"_art, {-128, 96});
  Clip Happ1gate = clip("hapgate"_art, {896, 416});
  Clip Qmark = clip("qmark"_art, {624, 560});
};

}  // namespace zv
