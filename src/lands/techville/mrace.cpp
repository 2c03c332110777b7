#include "lands/techville/mrace.h"

#include <algorithm>

namespace zv {
namespace {

constexpr BalloonId howToPlay = 468_balloon;

// Fuel a frame for what the gauge shows after the frame's moves: cruising is cheap, the top is not.
int burnAt(int accelerator) {
  if (accelerator == 0) return 0;
  if (accelerator <= 26) return 1;
  if (accelerator < RaceTrack::spinsFrom) return 3;
  return 10;
}

}  // namespace

void mrace::sceneset() {
  setTrack();
  balloons.say(howToPlay, [this] {
    showFuel();
    startCountdown();
  });
  replay.begin();
}

void mrace::afterMoves() { fuel -= burnAt(accelerator()); }

void mrace::lapped() {
  fuel += lapFuel;
  play("winrace"_sound);
}

int mrace::spinFramesIn(int block) const {
  return block == bottomLeftBend ? quickSpinFrames : RaceTrack::spinFramesIn(block);
}

// A lap behind, or an empty tank, ends the run at once; laps completed together end nothing.
void mrace::afterRace() {
  if (redLaps() < blueLaps() + 1 && fuel > 0) return;
  fuel = std::max(fuel, 0);
  stopRace();
  announce("you lose!", 200);
  showFuel();
  replay.gameOver(playWhileHere("loserace"_sound, 2), blueLaps());
}

}  // namespace zv
