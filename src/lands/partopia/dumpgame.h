#pragma once

#include "lands/partopia/dumpster_game.h"
#include "menus/replay.h"

namespace zv {

// The story's dumpster game behind the club: the outfit that the unpopular person's magazine asks for,
// before 26 cubes have melted. The first complete outfit decides it, and every end goes back outside.
class dumpgame : public DumpsterGame {
 public:
  static constexpr int cubeFrames = 18;
  static constexpr Point backOutside{200, 192};

  dumpgame(zelvane& owner, Point entryPoint) : DumpsterGame(owner, entryPoint, cubeFrames) {}

 private:
  enum class Phase { Playing, Ending };

  void sceneset() override;
  void updateScene() override;
  bool handsFree() const override { return phase == Phase::Playing && !balloons.open(); }
  void judge();

  Phase phase = Phase::Playing;
};

// The replay, played for time: a cube a second, and the first complete outfit ends it.
class mdumpgame : public DumpsterGame {
 public:
  static constexpr int cubeFrames = 24;

  mdumpgame(zelvane& owner, Point entryPoint) : DumpsterGame(owner, entryPoint, cubeFrames) {}

 private:
  void sceneset() override;
  void updateScene() override;
  bool handsFree() const override { return started && !replay.over(); }
  void atPanel();

  Replay replay{*this, "mdumpstertext"_art, {268, 594}};
  int fashionquest = 0;
  bool wondump = false;  // the judged outfit is right
  bool started = false;  // the request balloon has been closed
  std::int64_t starttime = 0;
  double time = 0;
};

}  // namespace zv
