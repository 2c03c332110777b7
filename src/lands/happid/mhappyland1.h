#pragma once

#include "lands/happid/worm_field.h"
#include "menus/replay.h"
#include "shell/figure.h"
#include "shell/input.h"

namespace zv {

// The worm crossing as a replay: lap after lap against ever closer waves, until the first squish.
class mhappyland1 : public Scene {
 public:
  using Scene::Scene;

 private:
  static constexpr Point start{480, 584};
  static constexpr int firstLapSpacing = 40;

  void sceneset() override;
  void updateScene() override;
  void walk();
  void finishLap();
  void announceLap() { announce("lap " + std::to_string(round + 1)); }

  WormField field{display, random, firstLapSpacing};
  Figure dood{display, start};
  Clip Happy1obj = clip("happy1obj"_art);
  Clip Happy1UP = clip("happy1UP"_art);
  Silhouette Shadguy{display};
  input Input{*this, dood};
  Replay replay{*this, "mrainbowormtext"_art, {480, 568}};
  int round = 0;       // laps completed
  bool pgame = false;  // the pause between two laps
};

}  // namespace zv
