#pragma once

#include "lands/home/jogging_track.h"
#include "menus/replay.h"

namespace zv {

// The jogging race: 45 seconds beside the jogger without tripping.
class singscreen : public Scene {
 public:
  using Scene::Scene;

 private:
  enum class Phase { Intro, Talking, RunIn, Race };

  void sceneset() override;
  void updateScene() override;
  void onPress(Point) override;

  void bringInJogger();
  void startRunIn();
  void runIn();
  void race();
  void goHome() { leaveTo(SceneId::Home, entry); }

  JoggingTrack track{world, 32, 32};
  TextField distanceText{{4, 8, 964, 72},
                         {.size = 48, .colour = Colour::hex(0x000000), .align = Align::Left}};
  Channel footsteps;
  Phase phase = Phase::Intro;
  int distance = 0;  // frames still to run
};

// Its replay: the path has no end, and the obstacles come ever closer together.
class mjogging : public Scene {
 public:
  using Scene::Scene;

 private:
  void sceneset() override;
  void updateScene() override;
  void onPress(Point) override;
  bool running() const { return !balloons.open() && !replay.over(); }

  JoggingTrack track{world, 24, 24};
  Replay replay{*this, "mjoggingtext"_art, {480, 600}};
  int gamelength = 0;  // frames run
};

}  // namespace zv
