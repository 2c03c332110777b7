#include "lands/feard/bonepick.h"

namespace zv {
namespace {

constexpr BalloonId howToPick = 249_balloon;
constexpr BalloonId rottenTip = 250_balloon;
constexpr BalloonId meatLeftTip = 251_balloon;
constexpr BalloonId allClean = 252_balloon;

}  // namespace

void bonepick::sceneset() {
  setTable();
  // A piece gliding over the button takes the press, as it lies on top.
  addQuitButton(quitPlace, {}, [this](Point point) { return pieceUnder(point); });
  balloons.say(howToPick, [this] { startPicking(); });
}

// Quitting stops the game at once, and leaves as soon as no balloon is open. A rotten bite in the same
// moment has spoilt the meal first, and the king still says so.
void bonepick::updateScene() {
  if (!quitPressed() || phase == Phase::Spoilt) return BonePicking::updateScene();
  if (!balloons.open()) goBack();
}

void bonepick::pickingFrame() {
  if (!advance(fleshcount, waitBetween)) return;
  if (meatLeft()) return finish(meatLeftTip);
  world.wonmeat = true;
  finish(allClean);
}

void bonepick::spoilt() {
  balloons.say(rottenTip, [this] { goBack(); }).PB.visible = !barfplay;
}

void bonepick::finish(BalloonId words) {
  phase = Phase::Over;
  barf();
  balloons.say(words, [this] { goBack(); }).PB.visible = false;
}

void bonepick::endsound() {
  if (balloons.Speech) balloons.Speech->PB.visible = true;
}

}  // namespace zv
