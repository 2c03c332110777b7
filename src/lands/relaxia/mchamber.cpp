#include "lands/relaxia/mchamber.h"

namespace zv {
namespace {

constexpr BalloonId howToPlay = 449_balloon;

// Five frames less each time down to twenty, then one less down to six.
constexpr ThoughtChamber::Rules replayRules{
    .firstGap = 80, .quickUntil = 19, .slowUntil = 6, .grabByOutline = false, .throwAtEdge = true};
constexpr int sessionQuickening = 5;  // off the first gap of each new session
constexpr int shortestFirstGap = 5;   // from the sixteenth session on

}  // namespace

mchamber::mchamber(zelvane& owner, Point entryPoint)
    : ThoughtChamber(owner, entryPoint, replayRules), nextthingmax(replayRules.firstGap) {}

void mchamber::sceneset() {
  setChamber();
  balloons.say(howToPlay, [this] {
    showScore();
    startOpening();
  });
  replay.begin();
  overlays.add(Timelabel);
  showTime("");
}

void mchamber::playFrame() {
  advance();
  showTime("Session time = " + std::to_string(gametime));
  if (gametime == 0) sessionEnd();
}

void mchamber::flung(int) {
  ++thoughts;
  showScore();
}

// A worry left on the field ends the run; a clear one brings the next session at once.
void mchamber::sessionEnd() {
  if (anyOnScreen()) {
    phase = Phase::Over;
    announce("troubled mind!");
    replay.gameOver(playWhileHere("caveboom"_sound, 3), thoughts, [this] {
      silenceAll();
      showTime("");
    });
    return;
  }
  ++round;
  announce("session " + std::to_string(round), 200);
  if (nextthingmax > shortestFirstGap) nextthingmax -= sessionQuickening;
  play("dumpwin"_sound);
  newSession(nextthingmax);
}

}  // namespace zv
