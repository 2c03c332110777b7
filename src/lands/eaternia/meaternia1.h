#pragma once

#include "lands/eaternia/zants.h"
#include "menus/replay.h"
#include "shell/figure.h"

namespace zv {

// The zants game as a replay: wave after wave, each a zant bigger, until four buns leave zants behind.
class meaternia1 : public Scene {
 public:
  using Scene::Scene;

 private:
  static constexpr int firstWave = 5;
  static constexpr int biggestWave = 30;

  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void showScore() { replay.show("Score = " + std::to_string(score)); }
  void clearWave();

  ZantGame game{display, random, {{{848, 48}, {872, 56}, {840, 80}, {880, 64}}}};
  Figure dood{display, {720, 48}};
  Replay replay{*this, "mzantstext"_art, {320, 17}};
  bool startgame = false;  // the opening balloon has been closed
  int score = 0;           // zants scared
  int round = 1;
  int lowerlimit = firstWave;  // zants in this wave
};

}  // namespace zv
