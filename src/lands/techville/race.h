#pragma once

#include "lands/techville/race_track.h"

namespace zv {

// The story race on floor 4: five laps against the red car, for the Techville chalice (`wontechrace`).
// Won, lost or left, it goes back to the floor.
class race : public RaceTrack {
 public:
  static constexpr int lapsToWin = 5;
  static constexpr Point quitPlace{880, 0};
  static constexpr Point backOnFloor{592, 296};

  using RaceTrack::RaceTrack;

 private:
  void sceneset() override;
  void updateScene() override;
  void afterRace() override;
  void finish(BalloonId words, SoundName sound);
  void goBack() { leaveTo(SceneId::Tech7, backOnFloor); }

  Channel jingle;  // the floor waits for it
};

}  // namespace zv
