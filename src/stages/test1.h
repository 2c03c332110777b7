#pragma once

#include "stages/stage.h"

namespace zv {

// The Happid king's battle. His brain wanders, a shield creeps level with the hero and blocks his shots,
// and a sad cloud trails after him and slows him while it rains on him.
class test1 : public Stage {
 public:
  test1(zelvane& owner, Point entryPoint);

 private:
  void addHazards() override;
  void moveBrain() override;
  void moveHazards() override;
  void moveHero() override;
  const Clip* block(std::span<const Clip> pieces) override { return blockerMeeting(Hapwall, pieces); }

  void drawDirection();
  void moveCloud();
  bool rainedOn() const;

  int brainspeed = 1;
  int brainmovecount = 24;  // frames until it draws another direction
  Clip Hapwall = clip("hapblock"_art, {544, heroStart.y});
  Clip happidshad = clip("happidshadow"_art, {568, 416});
  Clip cloud1 = clip("sadcloud"_art);
  Clip wdood = clip("scaredguy"_art, heroStart);
};

}  // namespace zv
