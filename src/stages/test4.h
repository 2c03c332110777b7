#pragma once

#include <list>

#include "stages/stage.h"

namespace zv {

// The Master Chef's battle. Spices drop on the hero and fatten him until he cannot play, and a utensil sweeps
// to and fro in front of the gem and pushes him about.
class test4 : public Stage {
 public:
  test4(zelvane& owner, Point entryPoint);

 private:
  struct Spice {
    Spice(const Display& screen, Point target);
    bool landed() const { return drop.y >= landingY; }

    double landingY;
    Clip drop;
    Clip shadow;
  };

  void addHazards() override;
  void moveBrain() override;
  void moveHazards() override;
  void moveHero() override;
  bool canFire() const override { return !hitdood; }
  void battleEnded(bool won) override;

  void dropSpice();
  void moveSpices();
  void eat();

  void grow();
  void digest();
  void shrink();
  void resize(int points);

  void aimUtensil();
  void sweep();
  bool utensilTouches() const { return umove && touching(dood, U1); }

  static constexpr int dropInterval = 48;

  double brainspeed = 4;

  int dropspice = dropInterval;  // frames until the next drop
  std::list<Spice> spicestore;
  Clip CROSS = clip("crosshair2"_art);

  int girth = 0;      // points that he has gained in both width and height
  int nextscale = 1;  // the height that he is heading for, in heights of his own
  bool scaleup = false;
  bool downsize = false;
  int fattime = 0;       // frames until he next shrinks
  bool hitdood = false;  // too full to play

  Clip U1 = clip("utensil"_art, {696, 400});
  Clip U1shad = clip("utensilshad"_art, {776, 432});
  double U1speed = 0;
  bool umove = false;  // a sweep is under way
  bool hitu = false;   // it has pushed him in this frame
};

}  // namespace zv
