#include "lands/relaxia/mrecord.h"

namespace zv {
namespace {

constexpr BalloonId howToPlay = 454_balloon;

}  // namespace

void mrecord::sceneset() {
  setTable(specksEach());
  balloons.say(howToPlay, [this] {
    showCount();
    startRising();
  });
  replay.begin();
}

// The refill comes as the fifth record goes down, so the one waiting under the sleeve has the new count.
void mrecord::afterPlay() {
  if (cleaned() == winningRecords && enoughAir() && !changing()) {
    play("winrace"_sound, 2);
    refill();
    countOff();
    ++numberdustmax;
    redust(specksEach());
  }
  if (!meterEmpty()) return;
  stopAll();
  replay.gameOver(play("dumplose"_sound, 2), round);
}

void mrecord::nextRecord() {
  ++round;
  showCount();
}

}  // namespace zv
