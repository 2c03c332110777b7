#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The grounds of the oracle's temple, where the roads to the cave and to Partopia begin and the Fellow
// looks for somebody to try his box launcher.
class oracle : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {80, 320},   // from the castle
      {616, 472},  // the temple
      {240, 216},  // the cave
      {880, 544},  // Partopia
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeStep() override;
  void addFellow();
  void payForBoxLaunch();

  Clip Fellow = clip("fellow"_art, {808, 152});
  Clip omark = clip("oraclemark"_art, {592, 192});
  double markflux = 0.01;
};

}  // namespace zv
