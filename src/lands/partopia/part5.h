#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The burger stand, east of the hub. Its host paces up and down in front of the stand and sends anyone who
// touches him behind the counter for the burger toss, as often as they like. Visitors from five lands
// queue for burgers, and a guard keeps an eye on them.
class part5 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {80, 344},  // from the hub
      {480, 80},  // from the shop
      {800, 64},  // back from the burger toss
  };

  using WalkScene::WalkScene;

  const Clip& host() const { return Chappy; }

 private:
  void sceneset() override;
  void addGuests();
  void addHost();
  void unlockReplay();
  void beforeWalk() override;
  void beforeStep() override;
  void afterWalk() override;

  Clip Tech = clip("techlord"_art, {632, 296});
  Clip Partopian = clip("partopian"_art, {384, 480});
  Clip Eaternian = clip("eaternian"_art, {632, 152});
  Clip Hap = clip("happid"_art, {672, 576});
  Clip Hs = clip("happidshadow"_art, {672, 584});
  Clip Feard = clip("feard"_art, {632, 416});
  Clip Four = clip("four"_art, {168, 488});
  Clip _security = clip("security"_art, {320, 184});
  Clip Chappy = clip("chappy"_art, {828, 268});
  Clip Qmark = clip("qmark"_art, {836, 268});
  int Chappyspeed = -4;  // he starts by walking up
  double Chappyy = 268;  // before this frame's step
  bool gamestart = false;
};

}  // namespace zv
