#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The player's cottage once the story is under way. His chalices stand on the dresser, and the dorg offers to
// bring home everything that he has left lying about the kingdom.
class houseint2 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {{408, 504}};
  // The answers to the dorg's offer, edges excluded.
  static constexpr Rect yesArea{320, 216, 400, 296};
  static constexpr Rect noArea{560, 216, 640, 296};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addChalices(const Node& shelf);
  void offer(Contact contact);
  void fetch(Point press);
  void gather();

  Clip Dorg = clip("dorg"_art, {472, 208});
};

}  // namespace zv
