#pragma once

#include <list>

#include "stages/stage.h"

namespace zv {

// Capital A's battle. The alphabet runs out of the gem and trips the hero, and a dream bubble drifts after
// him that, once he has burst it, hurries, teleports or stops the brain.
class test2 : public Stage {
 public:
  test2(zelvane& owner, Point entryPoint);

 private:
  // These are also the bubble's frames.
  enum class Dream { None, SpeedUp, Teleport, Stop };

  void addHazards() override;
  void moveBrain() override;
  void moveHero() override;
  bool canFire() const override { return !tripped(); }
  void battleEnded(bool won) override;

  void turnBrain();
  void moveLetters();
  void moveBubble();
  void blowBubble();

  bool tripped() const { return spinsLeft > 0; }
  void spin();
  void tripOverLetters();

  void burstBubble();
  void dreamOn();
  void teleportBrain();

  static constexpr double wakingSpeed = 2;

  double brainspeed = wakingSpeed;
  std::list<Clip> movestore;  // the letters on their way
  std::size_t alphcount = 0;  // the next letter
  int alphtime = 0;           // frames until it sets out
  int spinsLeft = 0;
  Clip ZS = clip("zzzs"_art);
  Dream hitthis = Dream::None;
  int ztime = 0;  // frames left of the dream
};

}  // namespace zv
