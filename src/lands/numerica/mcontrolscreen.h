#pragma once

#include <array>
#include <cstdint>

#include "lands/numerica/particle.h"
#include "menus/replay.h"

namespace zv {

// The decimals: the mirror puzzle as a game of its own. Four mirrors of fixed angles are dragged about a
// walled field while the particle flies without pause; off all four faces and into the target wins a round,
// and the target moves on and, from the second round, swings. A lost shot costs a decimal, and the game ends
// when they run out or when the target is hit too early. It counts the rounds won.
class mcontrolscreen : public Scene {
 public:
  static constexpr Point launch{172, 396};
  static constexpr std::array<Point, 4> starts{{{400, 520}, {480, 520}, {560, 520}, {640, 520}}};
  static constexpr std::array<double, 4> angles{315, 225, 135, 45};
  static constexpr Rect mirrorRange{96, 96, 864, 544};
  static constexpr double grid = 8;
  static constexpr int decimalsARound = 5;

  mcontrolscreen(zelvane& owner, Point entryPoint);

  const Particle& particle() const { return Dot; }
  const MirrorClips& mirror(int index) const { return Mirrors[index]; }
  const Clip& target() const { return Target; }
  int decimals() const { return points; }
  int rounds() const { return score; }
  bool held(int index) const { return has == index + 1; }
  bool playing() const { return !balloons.open() && !lose; }

 private:
  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void onMove(Point point) override;
  void onRelease(Point) override { letGo(); }
  void begin();
  void letGo();
  void speedUp();
  // False once the shot is lost.
  bool mirrorsStep();
  void swingTarget();
  void relaunch();
  void loseShot();
  bool shotLost();  // loses it, and answers false
  void winRound();
  void gameOver(bool tooEarly);
  void drawTargetCentre();
  void showDecimals();

  Clip Proxy = clip("guy2"_art);
  Clip Target = clip("numerica3spc2"_art);
  Clip Walls = clip("mcontrolscreenobj"_art);
  std::array<MirrorClips, 4> Mirrors{{
      {clip("gm"_art), clip("gmb"_art), angles[0]},
      {clip("gm"_art), clip("gmb"_art), angles[1]},
      {clip("gm"_art), clip("gmb"_art), angles[2]},
      {clip("gm"_art), clip("gmb"_art), angles[3]},
  }};
  Clip Static = clip("mcontrolstatic"_art);
  Particle Dot{display, launch};
  Replay replay{*this, "mdecimaltext"_art, {480, 600}};

  std::int64_t starttime = 0;
  std::array<bool, 4> sb{};  // the speed steps taken in this shot
  int points = decimalsARound;
  int score = 0;
  Point spc;          // the target's centre
  Point swing{1, 1};  // its step a frame, `xmove` and `ymove`
  int limits = 8;     // how far it swings: twice this across, this up and down
  bool movetime = false;
  int has = 0;  // the mirror held, 1 to 4
  Point grab;   // the pointer less the held mirror's place
  bool lose = false;
};

}  // namespace zv
