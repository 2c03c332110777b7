#pragma once

#include "lands/relaxia/cloud_scene.h"

namespace zv {

// The record Relaxian's cloud, up the stairs from the hub. He asks for his dusty records to be blown clean,
// and sends the player to his towel (scene 91) to do it; once they are clean his trombone lies by the
// gramophone. His neighbour only listens.
class relaxia4 : public CloudScene {
 public:
  // From the hub, and back from the records.
  static constexpr Point arrivals[] = {{480, 560}, {632, 176}};
  static constexpr Point trombonePlace{768, 120};

  using CloudScene::CloudScene;

 private:
  void sceneset() override;
  void addRecordRelaxian();
  void layTrombone();
  void startCleaning();

  Clip Relaxian = clip("relaxian"_art, {688, 176});
  Clip Relaxian2 = clip("relaxian"_art, {800, 432});
  Clip Recordplayer = clip("recordplayer"_art, {824, 184});
  Clip Qmark = clip("qmark"_art, {720, 176});
};

}  // namespace zv
