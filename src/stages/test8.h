#pragma once

#include "stages/stage.h"

namespace zv {

// The Supreme Relaxian's battle. A crystal sleepwalks to and fro and shoves the hero aside, and the gem blows
// bubbles that carry him off until he has wriggled free.
class test8 : public Stage {
 public:
  test8(zelvane& owner, Point entryPoint);

 private:
  enum class Bubble { Waiting, Flying, Holding, Falling };

  void addHazards() override;
  void moveBrain() override;
  void moveHazards() override;
  void moveHero() override;
  void endFrame() override { showWarnings(); }
  void battleEnded(bool won) override;

  double randomLane();
  void moveCrystal();
  bool bumpsCrystal();
  void knock();
  void walkRoundCrystal();

  bool heroIsFree() const { return bubble == Bubble::Waiting || bubble == Bubble::Flying; }
  void countDown();
  void fly();
  void carry();
  void struggle();
  void fall();
  void awaitNextBubble();

  void showWarnings();

  double brainspeed = 2;
  double cspeed;
  Bubble bubble = Bubble::Waiting;
  int firetime = 96;  // frames until the next bubble
  int breaktime = 0;  // frames for which he has struggled
  Clip Crystal = clip("crystal"_art);
  Clip Relaxbub = clip("relaxbub"_art);

  // These only tell the player what is coming.
  Clip lane_ = clip("crystallane"_art);
  Clip swelling_ = clip("relaxbubswell"_art);
  Clip strain_ = clip("relaxbubstrain"_art);
};

}  // namespace zv
