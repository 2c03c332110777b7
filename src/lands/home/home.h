#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The yard outside the player's cottage, and his first sight of the kingdom. Once the music test is passed
// the jogger waits on the track, with a voice for whoever can keep up with him.
class home : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {120, 240},  // from the cottage
      {880, 320},  // the courtyard
      {80, 320},   // Glyphmoor
      {808, 96},   // the Feard king's stair
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeStep() override;
  void addYard();
  void addStair();
  void addJogger();
  void offerRace();
  void addVoice();
  void addExits();
  void launchCloud();

  Clip Jogger = clip("jogger"_art, {336, 560});
  Clip Stair = clip("feard1spc"_art, {720, 80});
  Clip Cloud = clip("homecloud"_art);
};

}  // namespace zv
