#pragma once

#include "lands/happid/worm_field.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The worm crossing at the way into Happid. Treading on a worm shuts the gate at the far side.
class happyland1 : public WalkScene {
 public:
  static constexpr Point start{480, 560};
  static constexpr Point arrivals[] = {
      start,      // from the school
      {480, 72},  // from Hapnar's path
  };

  using WalkScene::WalkScene;

 private:
  enum class GateIs { Open, Tripped, Closing, Shut };
  static constexpr int framesBetweenWaves = 30;

  void sceneset() override;
  void beforeStep() override { field.advance(); }
  void afterStep() override;
  void addHappids();
  void lowerGate();
  void treadOnWorms();
  void finishFirstCrossing();

  WormField field{display, random, framesBetweenWaves};
  Clip Hapgate = clip("hapgateH"_art, WormField::gateRaised);
  Clip Qmark = clip("qmark"_art, {400, 552});
  GateIs gate = GateIs::Open;
};

}  // namespace zv
