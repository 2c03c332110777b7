#pragma once

#include <array>

#include "shell/walk/walk_scene.h"

namespace zv {

// The farm, south of the castle. The farmer's mus has fleaks, and combing them out earns the musjuice.
class farm : public WalkScene {
 public:
  static constexpr Point afterCombing{360, 376};
  static constexpr Point arrivals[] = {
      {440, 80},   // from the castle
      {552, 408},  // the farmhouse
      {880, 320},  // Eaternia
      afterCombing,
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeStep() override;
  void addMus();
  void addFarmer();
  void addFlies();
  void layMusjuice();
  void congratulate();

  Clip Mus = clip("mus"_art, {304, 288});
  Clip Farmer = clip("farmer"_art, {248, 328});
  Clip FarmerMark = clip("qmark"_art, {264, 320});
  Clip MusMark = clip("qmark"_art, {304, 304});
  std::array<Clip, 2> flies{clip("zantfly2"_art), clip("zantfly2"_art)};
};

}  // namespace zv
