#pragma once

#include "lands/home/box_launcher.h"
#include "menus/replay.h"

namespace zv {

// The box launch in the temple grounds: three deliveries open three latches.
class drawbox : public BoxLauncher {
 public:
  using BoxLauncher::BoxLauncher;

 private:
  void sceneset() override;
  void updateScene() override;
  void levelCleared() override;
  void boxLost() override;
  void exitPressed() override;
  void leave();

  bool exit = false;
};

// Its replay: the three levels go round and round, faster each time, until a box is lost.
class mdrawbox : public BoxLauncher {
 public:
  using BoxLauncher::BoxLauncher;

 private:
  void sceneset() override;
  void updateScene() override { runMachine(); }
  void turnWall(Wall& wall) override;
  void levelCleared() override;
  void boxLost() override;
  void exitPressed() override;
  void showRound();

  Replay replay{*this, "mboosterballtext"_art, {480, 562}};
  int round = 1;
};

}  // namespace zv
