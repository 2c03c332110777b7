#pragma once

#include <array>

#include "lands/relaxia/cloud_scene.h"

namespace zv {

// The bath keeper's corner of Relaxia, among bubbling mud pits. The keeper's bath has a vacuum to suck the
// mud off whatever is lost in it, and the vacuum has no battery. Once it has one, the bath is open, and the
// Relaxian chalice is somewhere at the bottom of it.
class relaxia5 : public CloudScene {
 public:
  static constexpr Point fromHub{480, 80};
  static constexpr Point arrivals[] = {fromHub};
  static constexpr Point bathPlace{712, 344};

  using CloudScene::CloudScene;

 private:
  void sceneset() override;
  void addKeeper();
  void addBath();
  void addMudPits();
  void addChalice();
  void takeBattery();

  Clip Relaxian = clip("relaxian"_art, {264, 104});
  Clip Relaxian2 = clip("relaxian"_art, {448, 296});  // the bath keeper
  Clip Bath = clip("relaxia5spc"_art, bathPlace);
  Clip Qmark = clip("qmark"_art, {472, 296});
  bool toldToRub = false;  // the keeper has told him how the bath works in this visit
};

}  // namespace zv
