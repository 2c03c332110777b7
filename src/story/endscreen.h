#pragma once

#include "shell/panorama.h"
#include "shell/scene.h"

namespace zv {

// The evening of the Great Concert: a pan past the eight rulers to the castle, the last words, and a new
// game.
class endscreen : public Scene {
 public:
  using Scene::Scene;

 private:
  void sceneset() override;
  void updateScene() override;
  void addRevellers();
  void pan();
  void driftClouds();
  void fadeInLogo();
  void newgame();

  Clip Cloud1 = clip("happy5cloud"_art, {960, 64});
  Clip Cloud2 = clip("happy5cloud"_art, {1080, 168});
  Clip Cloud3 = clip("happy5cloud"_art, {1440, 128});
  Clip Intromountains = clip("intromountains"_art, {0, 360});
  Panorama Introhills{
      display, {"endhills1"_art, "endhills2"_art, "endhills3"_art, "endhills4"_art}, {256, 408}};
  Panorama Castle{display,
                  {"endcastle1"_art, "endcastle2"_art, "endcastle3"_art, "endcastle4"_art, "endcastle5"_art,
                   "endcastle6"_art},
                  {0, 344}};
  Clip Logo = clip("endlogo"_art, {264, 40});
  int logoFrames = 0;
};

}  // namespace zv
