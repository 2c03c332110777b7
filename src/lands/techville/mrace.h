#pragma once

#include <string>
#include <string_view>

#include "lands/techville/race_track.h"
#include "menus/replay.h"

namespace zv {

// The race as a replay: lap after lap on a tank of fuel that every lap tops up, until the red car gets a
// lap ahead or the tank runs dry. The harder the pedal, the faster it burns. The score is the laps driven.
class mrace : public RaceTrack {
 public:
  static constexpr std::string_view LEADERBOARD_ID = "zelvanerace";
  static constexpr int fullTank = 1000;
  static constexpr int lapFuel = 400;
  static constexpr int quickSpinFrames = 18;  // in the wide bottom-left bend

  using RaceTrack::RaceTrack;

  int fuelLeft() const { return fuel; }

 private:
  void sceneset() override;
  void beforeMoves() override { showFuel(); }
  void afterMoves() override;
  void lapped() override;
  void afterRace() override;
  int spinFramesIn(int block) const override;
  void showFuel() { replay.show("fuel = " + std::to_string(fuel)); }

  Replay replay{*this, "mracetext"_art, {50, 1}};
  int fuel = fullTank;
};

}  // namespace zv
