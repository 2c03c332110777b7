#pragma once

#include "shell/dacos_label.h"
#include "shell/walk/walk_scene.h"

namespace zv {

// The Partopia hub: the neon crossroads behind the club's door. The dance club lies up the street, the bet
// hall to the west, the burger stand to the east, and the club's outside back down the road. Visitors from
// all over hang about, and while the land's chalice is missing the oracle knows about it.
class part1 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {480, 560},  // from the club's outside
      {80, 344},   // from the bet hall
      {880, 344},  // from the burger stand
      {480, 80},   // from the dance club
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addVisitors();
  void addExits();

  Clip Happid = clip("happid"_art, {224, 112});
  Clip Happidshadow = clip("happidshadow"_art, {224, 120});
  Clip Seven = clip("seven"_art, {832, 464});
  Clip Feard = clip("feard"_art, {216, 520});
  Clip Partopian = clip("partopian"_art, {592, 480});
  Clip Security = clip("security"_art, {384, 24});
};

}  // namespace zv
