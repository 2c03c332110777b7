#include "lands/relaxia/record.h"

namespace zv {
namespace {

constexpr BalloonId howToClean = 346_balloon;
constexpr BalloonId allClean = 347_balloon;
constexpr BalloonId outOfAir = 348_balloon;

}  // namespace

void record::sceneset() {
  setTable(specksPerRecord, [this] { addQuitButton(quitPlace); });
  balloons.say(howToClean, [this] { startRising(); });
}

// Quitting stops the table at once, and leaves as soon as no balloon is open.
void record::updateScene() {
  if (phase() == Phase::Over || quitPressed()) {
    if (!balloons.open()) goBack();
    return;
  }
  RecordCleaning::updateScene();
}

// Five records clean with air to spare win at once, while the sixth still waits under its sleeve. With the
// bottle empty, nothing can.
void record::afterPlay() {
  if (cleaned() == winningRecords && enoughAir() && !changing()) {
    play("winrace"_sound, 2);
    world.wonrecord = true;
    return finish(allClean);
  }
  if (meterEmpty()) finish(outOfAir);
}

void record::finish(BalloonId words) {
  stopAll();
  balloons.say(words);
}

}  // namespace zv
