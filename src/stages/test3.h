#pragma once

#include <array>
#include <list>

#include "stages/stage.h"

namespace zv {

// The DJ's battle. Three bodyguards shove the hero back across the dance floor, and fans pelt him with dacos,
// which slow him down but are his to keep.
class test3 : public Stage {
 public:
  test3(zelvane& owner, Point entryPoint);

 private:
  struct Daco : Clip {
    Daco(const Display& screen, Point from, Point target);
    Point step;
  };

  void addHazards() override;
  void moveBrain() override;
  void moveHero() override;
  void endFrame() override;
  // The steps that he takes, which while he is slowed are every second one.
  Point drift() const override { return speedcount % 2 == 1 ? Point{} : Input.step(); }
  void battleEnded(bool won) override;
  void leaving() override;

  void march(Clip& guard);
  void shove(const Clip& guard);

  void placeFan();
  void throwDacos();
  void flyDacos();
  void takeHit();
  void showDacos();
  void keepEachAxisOnFloor();

  static constexpr int throwInterval = 36;

  double brainspeed = 2;
  double brainspeedx = 4;
  std::array<Clip, 3> guards{clip("bodyguard"_art, {736, 304}), clip("bodyguard"_art, {976, 224}),
                             clip("bodyguard"_art, {1216, 224})};
  Clip Slowguy = clip("slowguy"_art, heroStart);
  int speedcount = 0;              // frames since he was hit, from 1; 0 at full speed
  Clip fan = clip("dacofan"_art);  // winds up where the next daco will come from
  int dacotime = throwInterval;    // frames until then
  std::list<Daco> dacostore;
};

}  // namespace zv
