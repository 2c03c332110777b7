#include "lands/glyphmoor/mstatuegame.h"

#include "menus/high_scores.h"

namespace zv {
namespace {

constexpr BalloonId howToPlay = 455_balloon;

}  // namespace

void mstatuegame::sceneset() {
  puzzle.build();
  puzzle.onExit = [this] { quit(); };
  // The clock starts with the press that closes the opening balloon.
  hold(touched.subscribe([this](Point point) {
    if (!puzzle.running && balloons.open() && Balloon::closeArea.strictlyContains(point)) startClock();
  }));
  balloons.say(howToPlay, [this] { puzzle.running = !replay.over(); });
  replay.begin();
}

void mstatuegame::startClock() {
  starttime = world.platform.now();
  replay.label.x = runningLabelX;
}

void mstatuegame::onPress(Point point) {
  if (!replay.over()) puzzle.press(point);
}
void mstatuegame::onMove(Point point) {
  if (!replay.over()) puzzle.drag(point);
}
void mstatuegame::onRelease(Point) {
  if (!replay.over()) puzzle.release();
}

void mstatuegame::updateScene() {
  if (playwin) {
    puzzle.flashChalice();
    return;
  }
  if (!puzzle.running) return;
  time = static_cast<double>(world.platform.now() - starttime) / 1000;
  replay.show("time =\n" + scoreText(time));
  if (!puzzle.solved()) return;

  puzzle.running = false;
  playwin = true;
  puzzle.flashChalice();
  replay.gameOver(play("statwin"_sound), time, [this] { atPanel(); });
}

void mstatuegame::quit() {
  replay.gameOver(play("buttonclick"_sound), std::nullopt, [this] { atPanel(); });
}

void mstatuegame::atPanel() {
  playwin = false;
  puzzle.hideChalice();
  replay.label.x = labelPlace.x;
}

}  // namespace zv
