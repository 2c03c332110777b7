#pragma once

#include "stages/stage.h"

namespace zv {

// The Data Lord's battle. A claw creeps after a hero who lingers on the left and drags him back to the edge,
// and the gem fires shots that teleport him, more often than not into the claw's reach.
class test7 : public Stage {
 public:
  test7(zelvane& owner, Point entryPoint);

 private:
  enum class Grip { Following, Dragging, Withdrawing };

  void addHazards() override;
  void moveBrain() override;
  void moveHazards() override;
  void moveHero() override;
  void battleEnded(bool /*won*/) override { grabsound.stop(); }

  void follow();
  void drag();
  void withdraw();

  void moveTechshot();
  void reload(int frames);
  void teleport();

  static constexpr double clawHomeX = -80;
  static constexpr int slowReload = 48;  // before the first shot, and after a hit

  double brainspeed = 4;
  Grip grip = Grip::Following;
  int techcount = slowReload;  // frames until the next shot, counted while none flies
  Channel grabsound;
  Clip Claw = clip("techclaw"_art, {clawHomeX, heroStart.y});
  Clip clawMark = clip("techclawmark"_art, Claw.position());  // on the floor, where it would come down
  Clip Techshot = clip("techshot"_art);
};

}  // namespace zv
