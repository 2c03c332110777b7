/*
 * Declares a scene that lends its input and frames to a Blueprint and its result to a Replay, with
 * one phase value deciding what they do.
 */
#pragma once

#include <cstdint>

#include "lands/glyphmoor/statuegame.h"
#include "menus/replay.h"

namespace zv {

// The blueprint puzzle against the clock, from the minigame menu.
class mstatuegame : public Scene {
 public:
  static constexpr std::string_view LEADERBOARD_ID = "zelvaneblueprint";

  using Scene::Scene;

 private:
  static constexpr Point labelPlace{378, 6};
  static constexpr double runningLabelX = 420;

  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void onMove(Point point) override;
  void onRelease(Point) override;
  void startClock();
  void quit();
  void atPanel();

  Blueprint puzzle{*this};
  Replay replay{*this, "mblueprinttext"_art, labelPlace};
  enum class Phase { Intro, Puzzle, Won, Over };
  Phase phase = Phase::Intro;
  // In the platform clock's own units, set by startClock; time is the run's length after division
  // by 1000.
  std::int64_t starttime = 0;
  double time = 0;
};

}  // namespace zv
