#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// X's room, where his machine stands. X sets the xtreye test; the machine starts it, and afterwards holds up
// whichever letter was zapped. For the Z, X gives the heart.
class xframe : public WalkScene {
 public:
  static constexpr Point doorway{480, 552};
  static constexpr Point arrivals[] = {doorway};
  static constexpr Point machinePlace{576, 312};
  static constexpr Point heartPlace{584, 464};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeWalk() override;
  void afterStep() override;
  void addMachine();
  void addX();
  void greetReturn();
  void sayThanks(std::size_t line);
  void giveHeart();
  void zapOff();
  bool testOpen() const { return world.xtreyestest && !world.wonxtreye; }

  Clip Machine = clip("xframespc"_art, machinePlace);
  Clip X = clip("_xx"_art, {256, 168});
  Clip Qmark = clip("qmark"_art, {280, 168});
  Clip MachineArrow = clip("Arrow"_art, {712, 272});
  Clip Greenblast = clip("greenblast"_art, {576, 360});
  Clip* standing = nullptr;  // the letter on the machine

  bool xgame = false;        // the machine has been touched while the test is open
  bool machineSaid = false;  // its instructions have been given this visit (or need not be)
  bool blasting = false;     // the zap-off plays
};

}  // namespace zv
