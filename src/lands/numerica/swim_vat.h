#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "shell/figure.h"
#include "shell/input.h"
#include "shell/scene.h"

namespace zv {

// What sets one of zero's swim vats apart from the other two.
struct VatPlan {
  ArtName walls;
  std::array<Point, 3> switches;
  std::span<const Point> babies;  // where the number babies start
  bool explains = false;          // the first vat opens with a balloon that says how to swim
  bool WorldState::*fixes;
  double comeBackLower;  // in the hall, below where he went in, after the door, the air or a baby
  bool itemBesideEveryReturn = false;  // else only after the quit button
  bool holdsDepthSideways = false;     // else he sinks or coasts on while he swims across
};

// A swim vat of zero's hall: a tank seen from the side, where the player swims to three switches, then out by
// the door in the floor that they open, before his air is gone and without touching a number baby. Every
// entry starts afresh; the hall reads the flags that the way out leaves.
class SwimVat : public Scene {
 public:
  static constexpr Point swimmerStart{352, 560};
  static constexpr Rect doorway{432, 528, 528, 640};  // his middle strictly inside, once it is open
  static constexpr double airFull = 88;               // the gauge's top
  static constexpr double airGone = 528;              // 1,760 frames of swimming later
  static constexpr double airPerFrame = 0.25;

  SwimVat(zelvane& owner, Point entryPoint, const VatPlan& plan);

 private:
  void sceneset() override;
  void updateScene() override;
  void swim();
  void riseBubble();
  void breathe();
  void swimAcross(double across);
  void swimUpOrDown(double across, double upOrDown);
  void animate(double across, double upOrDown);
  void roam();
  void pressSwitches();
  void openWhenAllAreOn();
  bool allOn() const;
  bool inWalls(const Node& swimmer) const { return touching(swimmer, Walls); }
  bool meets(const Node& a, const Node& b) const { return a.boxMeets(b) && touching(a, b); }
  void leave(bool itemBeside, double lower, bool WorldState::*flag = nullptr);
  bool takeWayOut();

  const VatPlan& plan_;
  const Point dod;  // where he went in from the hall

  Clip Vatbg = clip("vatbg"_art);
  Clip Vatdoor = clip("vatdoor"_art, {432, 528});
  Clip Airlevel = clip("airlevel"_art, {40, airFull});
  Clip Walls;
  std::deque<Clip> switches_;
  Figure dood{display, swimmerStart};
  Clip Bubble = clip("bubble"_art, swimmerStart);
  std::deque<Clip> babstore;
  std::vector<int> babbrain;  // each one's heading, 0 up and on clockwise in eighths
  Clip Vatwater = clip("vatwater"_art, {168, 0});
  Clip Vatspc = clip("vatspc"_art, {0, 536});
  input Input{*this, dood};

  // A number baby touched him: one more stroke once its balloon is closed, then back, unless the air is out.
  bool caught = false;
  // The air has run out, on the same stroke as a touch or not: nothing moves, and once the gasp has ended
  // and no balloon is open he goes back for air.
  bool breathless = false;
  double horiz = 0;   // the glide across after a stroke
  double vert = 0;    // the drift up or down; at rest he sinks
  int vposition = 0;  // the last way he swam up (-1) or down (1)
  int b1time = 1;     // frames to the next bubble
  bool done = false;  // the gasp for air has ended
  bool turnon = false;
};

class vat1 : public SwimVat {
 public:
  vat1(zelvane& owner, Point entryPoint);
};

class vat2 : public SwimVat {
 public:
  vat2(zelvane& owner, Point entryPoint);
};

class vat3 : public SwimVat {
 public:
  vat3(zelvane& owner, Point entryPoint);
};

}  // namespace zv
