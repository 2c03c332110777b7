#pragma once

#include "lands/relaxia/cloud_scene.h"

namespace zv {

// The deptank, up the hub's top left path: a float tank on the clouds and the Relaxian who minds it. He
// asks the hero to clear his head in it; the tank lets him in until the chamber inside is won, and then the
// magnet lies on the clouds beside it.
class relaxia3 : public CloudScene {
 public:
  static constexpr Point fromHub{480, 560};
  static constexpr Point fromChamber{592, 288};
  static constexpr Point arrivals[] = {fromHub, fromChamber};
  static constexpr Point relaxianPlace{440, 256};
  static constexpr Point tankPlace{640, 216};
  static constexpr Point magnetPlace{584, 320};

  using CloudScene::CloudScene;

 private:
  void sceneset() override;
  void addRelaxian();
  void showTankArrow();
  void layMagnet();
  void afterWalk() override;
  void pickedUp(ItemId item, const std::string& name) override;
  bool tankOpen() const { return world.talkeddeptank && !world.wondeptank; }

  Clip Relaxian = clip("relaxian"_art, relaxianPlace);
  Clip Tank = clip("relaxia3spc"_art, tankPlace);
  Clip Qmark = clip("qmark"_art, {464, 256});
  Clip* TankArrow = nullptr;
  bool intoTank = false;  // the tank was touched in this frame while it was open
};

}  // namespace zv
