#pragma once

#include "lands/relaxia/cloud_scene.h"

namespace zv {

// The hall of the Supreme Relaxian, the grandest bath of the land, down in the south-east of the hub. He
// floats on his own cloud over the great steaming pool and would like the Relaxia song, if it is no trouble.
// Until it is played the hall is hushed; once it is won his mark goes, the hall plays the player's line-up,
// and the battery that the bath keeper wants lies on the tiles.
class relaxia6 : public CloudScene {
 public:
  static constexpr Point fromHub{480, 80};
  static constexpr Point arrivals[] = {fromHub};
  static constexpr Point batteryPlace{480, 256};

  using CloudScene::CloudScene;

 private:
  void sceneset() override;
  void addAttendant();
  void addSupreme();
  void layBattery();

  Clip Relaxian = clip("relaxian"_art, {312, 200});
  Clip Supreme = clip("supremerelaxian"_art, {440, 400});
};

}  // namespace zv
