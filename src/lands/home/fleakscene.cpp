/*
 * Two scenes drive the same combing board. The story scene plays one grid and goes back to the
 * farm, won or lost; the replay lays a new grid after each win and ends when a grid runs empty
 * with fewer than ten combed out.
 */
#include "lands/home/fleakscene.h"

#include "lands/home/farm.h"

namespace zv {

void fleakscene::sceneset() {
  setBoard(33_balloon);
  addQuitButton({880, 0});
  add(Counter);
  showCount();
}

void fleakscene::updateScene() {
  if (quitPressed()) return leaveTo(SceneId::Farm, entry);
  // This also holds the board after a loss: the empty grid would otherwise report Lost again on
  // the next frame.
  if (balloons.open()) return;
  const Outcome outcome = stepBoard();
  if (outcome == Outcome::Won) winGame();
  if (outcome == Outcome::Lost) loseGame();
}

void fleakscene::showCount() { Counter.field("count").text = "Fleaks:" + std::to_string(win); }

void fleakscene::winGame() {
  world.fleakwin = world.farmercongrats = true;
  play("peelwin"_sound, 2);
  leaveTo(SceneId::Farm, farm::afterCombing);
}

void fleakscene::loseGame() {
  constexpr BalloonId farmersTip = 34_balloon;
  ftune.stop();
  balloons.say(farmersTip, [this] { leaveTo(SceneId::Farm, entry); });
}

void mfleakscene::sceneset() {
  setBoard(453_balloon);
  replay.begin();
}

void mfleakscene::updateScene() {
  if (balloons.open() || jingle.playing() || replay.over()) return;
  const Outcome outcome = stepBoard();
  replay.show("Fleaks = " + std::to_string(fleaks));
  if (outcome == Outcome::Won) nextWave();
  if (outcome == Outcome::Lost) {
    ftune.stop();
    replay.gameOver(play("test3hit"_sound, 2), fleaks);
  }
}

// Only `win` starts again from zero; `fleaks` runs on, so the first catch of the second grid makes
// 11.
void mfleakscene::nextWave() {
  jingle = play("peelwin"_sound, 2);
  layGrid();
}

}  // namespace zv
