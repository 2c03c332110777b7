#pragma once

#include "lands/relaxia/cloud_scene.h"

namespace zv {

// The hub, the crossing of Relaxia round its warm spring: stairs of cloud up to the deptank and the record
// Relaxian, down to the mud bath and the Supreme Relaxian, west to the landing and east to the home kingdom's
// cave. Two Relaxians pass the time here.
class relaxia2 : public CloudScene {
 public:
  // From the landing, the deptank, the records, the mud bath, the Supreme Relaxian and the cave.
  static constexpr Point arrivals[] = {{80, 320}, {240, 80}, {720, 80}, {240, 560}, {720, 560}, {880, 320}};

  using CloudScene::CloudScene;

 private:
  void sceneset() override;
  void addExits();

  Clip Relaxian = clip("relaxian"_art, {440, 104});
  Clip Relaxian2 = clip("relaxian"_art, {856, 496});
};

}  // namespace zv
