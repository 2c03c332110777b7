#pragma once

#include "lands/eaternia/cafe_game.h"
#include "menus/replay.h"
#include "shell/figure.h"
#include "shell/input.h"

namespace zv {

// The serving game as a replay: course after course, each a little quicker, until the belt overflows. It
// counts the dishes served.
class mcafe : public Scene {
 public:
  static constexpr Point start{480, 360};

  using Scene::Scene;

  const CafeGame& game() const { return Game; }
  int meals = 0;

 private:
  void sceneset() override;
  void updateScene() override;
  void walk();
  void moveHeldWithHim();
  void overflow();

  CafeGame Game{*this, CafeGame::replay()};
  Clip Eaternia5obj = clip("eaternia5obj"_art);
  Figure dood{display, start};
  input Input{*this, dood};
  Replay replay{*this, "mcafetext"_art, {480, 568}};
  Point heldBy_ = start;  // where he stood when the dish last went with him
};

}  // namespace zv
