#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The crossroads of Glyphmoor: the road from the statue square, the doors of W, X and R, and the road south
// to the war, barred until W lets it be opened. Its fire burns until the Numerica song is won.
class alph3 : public WalkScene {
 public:
  static constexpr Point fromSquare{480, 80};
  static constexpr Point fromW{184, 176};
  static constexpr Point fromX{200, 432};
  static constexpr Point fromR{776, 232};
  static constexpr Point fromWar{480, 560};
  static constexpr Point fromBomb{432, 560};
  static constexpr Point arrivals[] = {fromSquare, fromW, fromX, fromR, fromWar, fromBomb};

  // The doors, which the figure's origin must be strictly inside.
  static constexpr Rect southRoad{368, 560, 592, farOut};
  static constexpr Rect doorW{152, 96, 216, 160};
  static constexpr Rect doorX{136, 352, 264, 416};
  static constexpr Rect doorR{736, 152, 800, 216};
  static constexpr Rect northRoad{384, -farOut, 576, 80};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeStep() override;
  void addFire();
  void addExits();

  Clip Roadblock = clip("alph3spc"_art, {368, 568});
  Clip D = clip("_d"_art, {544, 496});
  Clip Y = clip("yyy"_art, {600, 88});
  Clip* smoke = nullptr;
};

}  // namespace zv
