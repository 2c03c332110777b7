/*
 * Runs the blueprint puzzle as a timed game, with phase as the gate. Input reaches the puzzle only
 * in Phase::Puzzle, and updateScene times it there until it is solved. A win goes through Won to
 * Over and a quit goes straight to Over, and both hand the replay atPanel to call back.
 */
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
    if (phase == Phase::Intro && balloons.open() && Balloon::closeArea.strictlyContains(point)) startClock();
  }));
  balloons.say(howToPlay, [this] {
    phase = Phase::Puzzle;
    puzzle.running = true;
  });
  replay.begin();
}

void mstatuegame::startClock() {
  starttime = world.platform.now();
  replay.label.x = runningLabelX;
}

void mstatuegame::onPress(Point point) {
  if (phase == Phase::Puzzle) puzzle.press(point);
}
void mstatuegame::onMove(Point point) {
  if (phase == Phase::Puzzle) puzzle.drag(point);
}
void mstatuegame::onRelease(Point) {
  if (phase == Phase::Puzzle) puzzle.release();
}

void mstatuegame::updateScene() {
  switch (phase) {
    case Phase::Intro:
    case Phase::Over:
      return;
    case Phase::Puzzle:
      // The clock counts in thousandths: a start at 2000 and a frame at 14500 give a time of 12.5.
      time = static_cast<double>(world.platform.now() - starttime) / 1000;
      replay.show("time =\n" + scoreText(time));
      if (!puzzle.solved()) return;
      phase = Phase::Won;
      replay.gameOver(play("statwin"_sound), time, [this] { atPanel(); });
      [[fallthrough]];
    case Phase::Won:
      puzzle.flashChalice();  // until the fanfare ends, with no end to its growing
  }
}

void mstatuegame::quit() {
  // Over is set before the replay is told, so updateScene counts no more time, and nullopt goes in
  // place of a score.
  phase = Phase::Over;
  replay.gameOver(play("buttonclick"_sound), std::nullopt, [this] { atPanel(); });
}

void mstatuegame::atPanel() {
  phase = Phase::Over;
  puzzle.hideChalice();
  replay.label.x = labelPlace.x;
}

}  // namespace zv
