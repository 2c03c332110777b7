#pragma once

#include "lands/home/peel_toss.h"
#include "menus/replay.h"

namespace zv {

// The story's peel toss: ten peels in the basket win the banjo.
class peelin : public PeelToss {
 public:
  peelin(zelvane& owner, Point entryPoint);

 private:
  void sceneset() override;
  void updateScene() override;
  bool clearsRim(double peelX) const override;
  void judge();
  void finish(BalloonId verdict);

  bool judged = false;
};

// The replay: every five peels in the basket win a turnip back, and set the basket rolling faster.
class mpeelin : public PeelToss {
 public:
  mpeelin(zelvane& owner, Point entryPoint);

 private:
  enum class Phase { Tossing, MusComes, MusGoes, Settling };

  void sceneset() override;
  void updateScene() override;
  bool mayToss() const override { return !roundComplete(); }
  bool clearsRim(double peelX) const override;
  bool roundComplete() const;
  void rollBasket();
  void watchTosses();
  void cheer();
  void settleRound();

  Replay replay{*this, "mpeeltext"_art, {0, 1}};
  Phase phase = Phase::Tossing;
  int rounds = 0;
  double canspeed = 0;
};

}  // namespace zv
