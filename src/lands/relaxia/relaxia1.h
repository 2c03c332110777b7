#pragma once

#include <array>

#include "lands/relaxia/cloud_scene.h"

namespace zv {

// The landing, where Eaternia's bottomless pit comes out. Whoever comes in from above the screen drops out of
// the pit's mouth onto a great pillow, and the fall completes the pit's quest and unlocks its replay. The
// pit's junk keeps on falling past him into a laundry basket. Two Relaxians doze here; the way on is east.
class relaxia1 : public CloudScene {
 public:
  static constexpr Point arrivals[] = {{880, 320}, {480, 256}};  // from the hub, and where a fall ends
  static constexpr Point fromThePit{480, -32};
  static constexpr double fallSpeed = 16;
  static constexpr double landed = 256;  // the pillow's y

  using CloudScene::CloudScene;

  bool falling() const { return downtrig; }

 private:
  void sceneset() override;
  void beforeWalk() override;
  void beforeStep() override { dropJunk(); }
  void addRelaxians();
  void fall();
  void land();
  void dropJunk();
  void chooseJunk();

  Clip Relaxian = clip("relaxian"_art, {824, 112});
  Clip Relaxian2 = clip("relaxian"_art, {184, 536});
  // What the pit lets fall, one piece at a time, on a line through the pillow into the basket.
  std::array<Clip, 11> stuff{
      clip("anchor"_art),   clip("lawnmower"_art), clip("tbone"_art),  clip("musfall"_art),
      clip("dacofall"_art), clip("carrot"_art),    clip("hotdog"_art), clip("happid"_art),
      clip("chicken"_art),  clip("cake"_art),      clip("mellon"_art),
  };
  int stuffcount = 0;     // the piece falling now
  int stuffrotation = 0;  // the degrees it turns a frame
  bool downtrig = entry.y < 0;
  bool falldown = false;  // the fall's sound has started
};

}  // namespace zv
