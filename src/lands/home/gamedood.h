#pragma once

#include "lands/home/tone_game.h"
#include "menus/replay.h"

namespace zv {

// Tone memory in the school yard: ten notes win the video game.
class gamedood : public ToneGame {
 public:
  gamedood(zelvane& owner, Point entryPoint) : ToneGame(owner, entryPoint, 10) {}

 private:
  void sceneset() override;
  void updateScene() override;
  void finish(bool won) override;

  bool ended = false;
  int lapsLeft = 6;  // of the lights, once it has ended
};

// Its replay: as many notes as the player can hold, out of a hundred.
class mgamedood : public ToneGame {
 public:
  mgamedood(zelvane& owner, Point entryPoint) : ToneGame(owner, entryPoint, 100) {}

 private:
  void sceneset() override;
  void finish(bool won) override;

  Replay replay{*this, "highscoretext"_art, {480, 562}};
};

}  // namespace zv
