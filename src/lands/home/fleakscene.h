#pragma once

#include "lands/home/fleak_combing.h"
#include "menus/replay.h"

namespace zv {

// The story's flea combing: one grid, and then back to the farm.
class fleakscene : public FleakCombing {
 public:
  using FleakCombing::FleakCombing;

 private:
  void sceneset() override;
  void updateScene() override;
  void combedOne() override { showCount(); }
  void showCount();
  void winGame();
  void loseGame();

  Clip Counter = clip("fleakcounter"_art, {360, 8});
};

// The replay: wave after wave, until one gets away.
class mfleakscene : public FleakCombing {
 public:
  using FleakCombing::FleakCombing;

 private:
  void sceneset() override;
  void updateScene() override;
  void combedOne() override { ++fleaks; }
  void nextWave();

  Replay replay{*this, "mfleaktext"_art, {480, 601}};
  int fleaks = 0;
  Channel jingle;  // the board waits while it plays
};

}  // namespace zv
