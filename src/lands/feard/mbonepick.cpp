#include "lands/feard/mbonepick.h"

namespace zv {
namespace {

constexpr BalloonId howToPlay = 444_balloon;
constexpr BalloonId meatLeftTip = 251_balloon;

constexpr int mostPieces = 19;
constexpr int shortestBaseWait = 16;  // less the eight of the late waits: a piece every third of a second

}  // namespace

void mbonepick::sceneset() {
  setTable();
  balloons.say(howToPlay, [this] {
    showScore();
    startPicking();
  });
  replay.begin();
}

void mbonepick::pickingFrame() {
  const bool due = advance(fleshcountmax, waitAfterPiece());
  --fleshcount;
  if (due) roundCheck();
}

// The first pieces of the first round come slowly; every later round is quick from its start.
int mbonepick::waitAfterPiece() const {
  if (fleshcount > 10) return bonewaitmax;
  if (fleshcount >= 6) return bonewaitmax - 4;
  return bonewaitmax - 8;
}

void mbonepick::pickedMeat() {
  ++mmeatcount;
  showScore();
}

// The pick that found it scores nothing.
void mbonepick::tappedRotten(Channel endSound) {
  if (mmeatcount > 0) --mmeatcount;
  showScore();
  replay.gameOver(endSound, mmeatcount);
}

// Meat left ends the run under a balloon that stays; a clean table brings the next round at once.
void mbonepick::roundCheck() {
  if (meatLeft()) {
    phase = Phase::Over;
    balloons.say(meatLeftTip).PB.visible = false;
    replay.gameOver(barf(), mmeatcount);
    return;
  }
  ++round;
  announce("round " + std::to_string(round), 200);
  init();
  play("barf"_sound);
}

void mbonepick::init() {
  if (bonewaitmax > shortestBaseWait) --bonewaitmax;
  if (fleshcountmax < mostPieces) ++fleshcountmax;
  fleshcount = 0;
  bonewait = 0;
  endcount = lingering;
  clearTable();
}

}  // namespace zv
