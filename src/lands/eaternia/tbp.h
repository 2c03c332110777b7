#pragma once

#include "lands/eaternia/pit_fall.h"
#include "menus/replay.h"

namespace zv {

// The story's fall: 800 to the bottom, where Relaxia lies. A hit or the quit button sends him back up to the
// singer's hall. Once the song is won the singer's chalice rises past him on every fall until it is caught.
class tbp : public PitFall {
 public:
  static constexpr int fallLength = 800;
  static constexpr int endPhase = 24;  // of the counter: from here on he only drops

  using PitFall::PitFall;

 private:
  void sceneset() override;
  void updateScene() override;
  void fallStep();
  void riseChalice();
  void catchChalice();
  void hit();

  Clip Eatchalice = clip("eatchalice"_art, {440, 680});
  int endcount = fallLength;
  int distance = 100;  // steps to the next speed-up
  bool chalice = false;
  bool speech2 = false;  // he has been hit
  bool lose = false;
};

// Its replay: a fall with no bottom that speeds up eight times, until the first touch.
class mtbp : public PitFall {
 public:
  static constexpr int topLevel = 8;

  using PitFall::PitFall;

 private:
  void sceneset() override;
  void updateScene() override;
  void endGame();

  Replay replay{*this, "mbottomlesspittext"_art, {480, 562}};
  int endcount = 0;
  int distance = 100;
  int level = 0;
  int speedmultiplier = 0;
};

}  // namespace zv
