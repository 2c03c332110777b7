#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The castle hall, on the way to the king. Two guards pace it, and one of them would give his harp for a
// bite.
class castleinside : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {480, 560},  // from the courtyard
      {480, 80},   // the king's room
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeStep() override;
  void afterWalk() override;
  void addHall();
  void addHungryGuard();
  void feedGuard();
  void layHarp(std::optional<Pointing> arrow = {});
  void patrol(Clip& guard, double& yspeed);

  static constexpr double guardSpeed = 4;

  Clip Gaurd1 = clip("gaurd"_art, {184, 96});  // the hungry one
  Clip Gaurd2 = clip("gaurd"_art, {776, 528});
  Clip Qmark = clip("qmark"_art, {184, 64});
  double G1yspeed = guardSpeed;
  double G2yspeed = -guardSpeed;
  bool justFed = false;
};

}  // namespace zv
