#pragma once

#include <deque>

#include "lands/numerica/shells.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The shelled border between Glyphmoor and Numerica. Until the Numerica song is won, shells come in from the
// south and burst where the player stood when they were fired; one that catches him sends him back to the
// crossroads, dazed. G keeps watch in the corner.
class warzone : public WalkScene {
 public:
  static constexpr Point fromCrossroads{800, 80};
  static constexpr Point fromSquare{800, 560};
  static constexpr Point arrivals[] = {fromCrossroads, fromSquare};

  static constexpr int calm = 72;    // walking frames from his arrival to the first shell
  static constexpr int reload = 12;  // from a burst to the next shell
  static constexpr int flight = 20;  // frames in the air
  static constexpr double shellSpeed = 32;
  static constexpr int blastOver = 6;  // the blast's frame that is harmless smoke

  using WalkScene::WalkScene;

  bool caught() const { return bombhit; }
  const Shell& shell() const { return Shelling; }

 private:
  void sceneset() override;
  void afterStep() override;
  void fire();
  void fly();
  void burst();
  void blast();

  Clip G = clip("_g"_art, {40, 40});
  Clip Bombexplode = clip("bombexplode"_art);
  Shell Shelling{display};
  std::deque<Clip> craters;
  Clip* Warzoneobj = nullptr;

  int bombtime = calm;  // walking frames to the next launch; -1 while a shell flies
  Point target;         // where he stood when it was fired
  bool bombhit = false;
  Channel boom;  // the latest burst's sound: a caught player goes home once it is over
};

}  // namespace zv
