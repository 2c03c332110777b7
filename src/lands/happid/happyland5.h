#pragma once

#include "lands/happid/straits.h"
#include "shell/input.h"
#include "shell/scene.h"

namespace zv {

// The boat map: steer through the currents to the island house, or give up and go back to the river.
class happyland5 : public Scene {
 public:
  explicit happyland5(zelvane& owner, Point) : Scene(owner, {488, 8}) {}

  Straits waters{display};
  Clip Boaticon = clip("boaticon"_art, entry);  // the small shape that the shore and the currents feel

 private:
  void sceneset() override;
  void updateScene() override;
  void beginVoyageQuest();

  Clip Boaticonbig = clip("boaticonbig"_art, entry - Point{16, 0});
  input Input{*this, Boaticon};
};

}  // namespace zv
