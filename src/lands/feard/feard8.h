#pragma once

#include <array>

#include "lands/feard/light.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The Feard hall, the singer's stage. The singer has always wanted to sing the Feard song, and has never
// dared to alone; once a band has played it with them, the chalice is laid before the stage, the ghosts come
// out to listen, and the hall plays the winning line-up. A stair climbs to the king's room, and the way back
// east into the maze is for those who hold the light.
class feard8 : public WalkScene {
 public:
  static constexpr Point fromMaze{880, 400};
  static constexpr Point fromKingsRoom{272, 312};
  static constexpr Point arrivals[] = {fromMaze, fromKingsRoom};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeStep() override;
  void addSinger();
  void addChalice();
  void addGhosts();
  void addExits();

  struct Ghost {
    Clip body;
    Point velocity;
  };
  static void face(Ghost& ghost);

  Clip Fire1 = clip("fire"_art, {800, 40});
  Clip Fire2 = clip("fire"_art, {40, 360});
  Clip Feard = clip("feard"_art, {160, 320});
  Clip Feard1 = clip("feard"_art, {640, 240});  // the singer
  std::array<Ghost, 4> ghoststore{{
      {clip("ghost"_art, {528, 152}), {4, 4}},
      {clip("ghost"_art, {752, 552}), {-4, 4}},
      {clip("ghost"_art, {176, 544}), {-4, -4}},
      {clip("ghost"_art, {816, 168}), {4, -4}},
  }};
  bool chaliceJustLaid = false;  // the singer has said their piece about it in this visit
  Light Lightmask{display, flashlightLamp(*this), Light::dimmed};
};

}  // namespace zv
