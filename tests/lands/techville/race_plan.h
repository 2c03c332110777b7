#pragma once

#include "platform/geometry.h"

// How a driver of the race, who sees the blue car and the gauge, works the pedal, as the race's balloon tells
// him: down on the long straights, and from each amber arrow to the green stripe after the bends, down only
// while the gauge is below `bendGauge`, which keeps it in its amber band.
// The game's own scripted player and the child both drive by it, each with his own eyes.

namespace zv {

inline constexpr int raceOpening = 301;
inline constexpr int raceLost = 302;
inline constexpr int raceWon = 303;
inline constexpr int raceReplayOpening = 468;

// The gauge's bands as its picture draws them, in steps of the pedal: green up to the first, amber up to the
// second, then red.
inline constexpr int amberFrom = 27;
inline constexpr int redFrom = 39;

// The blue car's place, and the gauge as the cover shows it: one step for every 8 points it has slid.
struct RaceSight {
  Point car;
  int gauge = 0;
};

class RaceDriver {
 public:
  static constexpr int flatOut = 43;  // above the top of the gauge

  // He keeps the gauge below `bendGauge` in the bends and below `straightGauge` elsewhere: flat out in the
  // story race, and out of the red in the replay, where the red burns fuel fast.
  explicit RaceDriver(int bendGauge, int straightGauge = flatOut)
      : bendGauge_(bendGauge), straightGauge_(straightGauge) {}

  bool pedalDown(const RaceSight& sight) const;
  // From an amber stripe on the blue lane to the green mark past its bends.
  static bool amongBends(Point car);

 private:
  int bendGauge_;
  int straightGauge_;
};

}  // namespace zv
