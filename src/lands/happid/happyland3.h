#pragma once

#include <vector>

#include "lands/happid/worms.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The worm grinder, which fills the river for as long as nobody treads on a worm on its four belts.
class happyland3 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {880, 320},  // from Hapnar's path
      {80, 488},   // from the river
  };

  using WalkScene::WalkScene;

 private:
  static constexpr int framesBetweenWaves = 25;

  void sceneset() override;
  void beforeStep() override;
  void afterStep() override;
  void addMachine();
  void addBoss();
  void addWorkers();
  void throwSwitch();
  void showRunning(bool running);
  void wormLeftBelt();
  void treadOnWorm(double column);

  Worms worms{display, Worms::Heading::North};
  int wormdelay = framesBetweenWaves;

  Clip shutters =
      clip("hap3broke"_art);  // a worm that gets to them is in the machine, even while they are up
  Clip switchOff = clip("happmachoff"_art, {800, 432});
  Clip* switchOn = nullptr;
  Clip* arrow = nullptr;
  Clip Qmark = clip("qmark"_art, {752, 64});
  std::vector<Clip*> movingParts;
  Channel sawmachine;
};

}  // namespace zv
