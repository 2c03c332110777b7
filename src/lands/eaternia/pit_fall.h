#pragma once

#include <deque>

#include "shell/input.h"
#include "shell/scene.h"

namespace zv {

// The fall down the bottomless pit, which runs through a cake as tall as a mountain: the figure is steered
// between two walls of sponge that scroll up past him, while junk from all the lands rises from below and
// speeds up as he goes. The story's fall and its replay differ in how they count, speed up and end.
class PitFall : public Scene {
 public:
  static constexpr int junkKinds = 12;
  static constexpr Point figureStart{480, 128};

  PitFall(zelvane& owner, Point entryPoint);

  // Of the speeds at the start, and how each speed-up changes them.
  static constexpr int startSiderate = 8;
  static constexpr int startBackrate = 4;
  static constexpr int startGap = 45;
  static constexpr int firstJunk = 35;

 protected:
  // The pit and its faller, bottom to top, and the steering.
  void addPit();
  void addCounter() { add(Counter); }
  void showDistance(int distance) { Counter.text = "distance=" + std::to_string(distance); }

  // Both wind loops, on the first step of the fall.
  void startWind();
  void stopWind();
  // A speed-up: everything moves faster and the junk comes closer together.
  void speedUp();

  // His step for this frame. It never takes him off the top or the bottom of the screen, where nothing could
  // reach him any more.
  void steer();
  // Counts down to the next piece, and sends it up if `launches`.
  void launchJunk(bool launches);
  // Moves every piece in flight, and calls `hit` for each that touches him.
  void moveJunk(const Action& hit);
  void scroll();
  bool hitsWall() const { return touching(Fallguy, Tbpsides); }
  bool touchesFigure(const Node& thing) const;

  Clip Tbpback = clip("tbpback"_art, {160, 0});
  Clip Fallguy = clip("fallguy"_art, figureStart);
  Clip Tbpsides = clip("tbpsides"_art, {160, 0});
  input Input{*this, Fallguy};
  double wallTop = 0;  // where the walls' layer now in sight begins
  int siderate = startSiderate;
  int backrate = startBackrate;
  int stufftime = firstJunk;
  int stufftimehold = startGap;
  double xBeforeSteering = figureStart.x;

 private:
  struct Piece {
    int kind;
    int drift;  // points a step across
    int spin;   // degrees a step
  };

  bool inFlight(int kind) const;

  TextField Counter{{340, 0, 836, 64}, {.size = 36}};
  std::deque<Clip> junk_;     // one clip to a kind
  std::deque<Piece> flight_;  // oldest first
  Channel ridewind;
  bool playfallwind = false;
};

}  // namespace zv
