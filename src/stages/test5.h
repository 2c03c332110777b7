#pragma once

#include "stages/stage.h"

namespace zv {

// The Feard singer's battle. A bat flutters after the hero and blocks his shots, and a ghost sweeps by at
// his height and sends him running for the left edge.
class test5 : public Stage {
 public:
  test5(zelvane& owner, Point entryPoint);

 private:
  void addHazards() override;
  void moveBrain() override;
  void moveHazards() override;
  void moveHero() override;
  const Clip* block(std::span<const Clip> pieces) override { return blockerMeeting(Bat, pieces); }

  void moveGhost();
  bool ghostTouches() const;
  void setScared(bool isScared);
  void flee();

  double brainspeed = 2;
  int scaredfire = 72;          // frames left of the ghost's pass
  double ghosty = heroStart.y;  // the line that it wobbles about
  double ghostspeed = 2;
  bool scared = false;
  int scaredtime = 0;
  Clip Bat = clip("batt"_art, {600, -64});
  Clip Ghost = clip("ghost"_art, {976, heroStart.y});
  Clip Scaredguy = clip("scaredguy"_art, heroStart);
};

}  // namespace zv
