#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The dance club, north of the hub. Until the Partopia song is won it is dead: the crowd stands about and
// only crickets are heard, while the DJ begs for a band. Once it is won the whole club dances to the
// player's line-up, and the DJ leaves the secret document on the floor.
class part4 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {{480, 560}};  // from the hub

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeWalk() override;
  void addCrowd();
  void addDJ();
  void layDocument();

  Clip Security = clip("security"_art, {240, 560});
  Clip Dancer = clip("dancer"_art, {560, 512});
  Clip Eaternian = clip("eaternian"_art, {640, 504});
  Clip Happid = clip("happid"_art, {552, 376});
  Clip Happidshadow = clip("happidshadow"_art, {552, 384});
  Clip Partopian = clip("partopian"_art, {64, 480});
  Clip Two = clip("two"_art, {160, 400});
  Clip DJ = clip("dj"_art, {448, 24});
};

}  // namespace zv
