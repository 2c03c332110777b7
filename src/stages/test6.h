#pragma once

#include "stages/stage.h"

namespace zv {

// The battle with One, who rules Numerica. A flying times-zero makes nothing of the hero for a while, and
// two baby minuses toddle toward the gem and take a fifth off the track of a hero who is in their way.
class test6 : public Stage {
 public:
  test6(zelvane& owner, Point entryPoint);

 private:
  void addHazards() override;
  void updateAlways() override;
  void moveBrain() override;
  void moveHazards() override;
  void moveHero() override;
  void battleEnded(bool won) override;

  void moveAttack();
  void moveBaby(Clip& baby, const Clip& other);
  void restartBaby(Clip& baby, const Clip& other);
  double randomBabyY();

  static constexpr int brainPickFrames = 48;

  double brainspeed = 3;
  int braincount = brainPickFrames;  // frames until it picks another direction
  int invisible = 0;                 // frames until the hero shows again
  Clip Numattack = clip("numattack"_art, Gem1.position());
  Clip NB1 = clip("numbab"_art);
  Clip NB2 = clip("numbab"_art);
  Clip Numsplat = clip("numsplat"_art);
};

}  // namespace zv
