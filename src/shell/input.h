#pragma once

#include <optional>
#include <vector>

#include "platform/clip.h"
#include "shell/steering.h"

namespace zv {

class Scene;
class zelvane;

// Turns the pointer into the steps of a scene's figure. It also drops the carried item on a tap,
// sends the result card away, and opens the menu when the player holds still on the figure.
class input {
 public:
  input(Scene& scene, const Node& dood);

  // This frame's speed parts. In touch mode `uspeed` is the upward part and `dspeed` the downward one;
  // in pad mode they are the other way round.
  double lspeed = 0, rspeed = 0, uspeed = 0, dspeed = 0;
  Point step() const { return {lspeed + rspeed, uspeed + dspeed}; }

  bool Move = false;  // the held press steers

  // What a scene may change about it.
  Ways ways = Ways::Eight;
  bool allowsDrop = true;
  bool allowsMenu = true;
  std::optional<Point> savePoint;  // where a game saved here resumes, if not where the figure stands

  void inputstart();
  void inputstop();
  // Once in every frame in which the figure may move.
  void moveit();

 private:
  void mousePressed(Point point);
  void mouseHeld(Point point);
  void mouseUP();
  bool dropsAtProbe() const;
  void countMenuHold();

  Scene& scene_;
  zelvane& world_;
  const Node& dood_;
  Clip Dpad;   // unseen: how near to the carried item a tap must land
  Clip Dpad2;  // the pad of pad mode
  bool pressed = false;
  Point target_;  // what the figure walks to in touch mode, and what pulls the pad in pad mode
  int menucount = 0;
  std::vector<Subscription> listening_;
};

}  // namespace zv
