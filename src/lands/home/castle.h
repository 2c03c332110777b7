#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The castle courtyard: the hub of the home kingdom. Until the music test is passed it is only
// the road to the school; then the knight and the peasant come out.
class castle : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {80, 520},   // from home
      {448, 80},   // the school
      {440, 400},  // the hall
      {880, 320},  // the temple yard
      {440, 560},  // the farm
      {80, 120},   // the Happid village
      {512, 512},  // the boxing match
      {800, 320},  // Techville's lift
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addFlags(ArtName art);
  void addKnight();
  void addPeasant();
  void addExits();
  void returnFromBoxing();

  Clip Hapgate = clip("hapgate"_art, {0, 40});
  Clip Knight = clip("gaurd"_art, {560, 560});
  Clip Peasant = clip("peasant"_art, {840, 88});
  Clip Qmark2 = clip("qmark"_art, Peasant.position());
};

}  // namespace zv
