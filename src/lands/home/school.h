#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The school yard. Until the music test is passed only the school's door leads on; then the road to Happid
// opens, and a teenager stakes his video game on the player's ear.
class school : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {480, 560},  // from the courtyard
      {480, 464},  // the school's door
      {480, 80},   // Happid
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeWalk() override;
  void addTeenager();
  void addBellAndBirds();
  void addExits();
  void returnFromToneMemory();
  void layVideoGame(std::optional<Pointing> arrow = {});

  Clip Teenager = clip("teenager"_art, {88, 80});
  Clip Happidshad = clip("hapshadhouse"_art, {832, 96});
};

}  // namespace zv
