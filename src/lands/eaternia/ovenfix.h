#pragma once

#include "lands/eaternia/oven_fix.h"
#include "menus/replay.h"

namespace zv {

// The story's oven fix: enough blows before the meter fills mend the oven. Every end returns to the room.
class ovenfix : public OvenFix {
 public:
  static constexpr double winMark = -712;

  using OvenFix::OvenFix;

 private:
  enum class Phase { Intro, Play, Won, Lost };

  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void valveHit() override;
  void end(BalloonId words);

  Phase phase = Phase::Intro;
};

// Its replay: oven after oven, each starting fuller and filling faster, until the meter fills.
class movenfix : public OvenFix {
 public:
  static constexpr double fixedMark = -792;

  using OvenFix::OvenFix;

 private:
  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void valveHit() override;
  bool playing() const { return !balloons.open() && !replay.over() && !wingame; }

  Replay replay{*this, "moventext"_art, {328, 1}};
  double metermax = meterStart;
  double meterclimb = 1;
  int ovens = 0;
  bool wingame = false;  // the jingle of an oven fixed holds the game still
};

}  // namespace zv
