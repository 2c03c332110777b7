#pragma once

#include <deque>

#include "shell/walk/walk_scene.h"

namespace zv {

// The cave between the temple grounds and Relaxia. A step among its rocks lights a fuse: fifteen seconds
// to push a way to the xylophone, or through to the dynamite man, who clears the rocks for good.
class cave : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {880, 320},  // from the temple grounds
      {80, 320},   // Relaxia
  };

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeWalk() override;
  void afterStep() override;

  void addTourist();
  void addDynamiteMan();
  void addXylophone();
  void addRocks();
  bool shove(Clip& rock, Point step);
  void blowUpNextRock();
  void clearOldestBlast();

  bool amongRocks() const;
  void startCountdown();
  void countDown();

  Clip Tourist = clip("tourist"_art, {896, 496});
  Clip Qmark = clip("qmark"_art, {904, 496});
  Clip Dman = clip("dman"_art, {104, 80});
  Clip Qmark2 = clip("qmark"_art, {112, 80});
  Clip arrows = clip("cavearrows"_art);
  Clip countdown = clip("cavetext"_art, {480, 0});
  const Clip* walls = nullptr;

  std::deque<Clip*> rockstore;  // those still standing, row by row, and the big one last
  std::deque<Clip*> boomstore;  // the blasts still showing, oldest first
  bool playtime = false;        // the countdown has begun
  int puzzletime = 360;
};

}  // namespace zv
