/*
 * Plays the tone game twice over: the story scene goes back to the school when it is quit or has
 * ended, and the replay hands its score to the replay menu.
 */
#include "lands/home/gamedood.h"

namespace zv {
namespace {

SoundName jingle(bool won) { return won ? "gamedoodwon"_sound : "gamedoodlost"_sound; }

}  // namespace

void gamedood::sceneset() {
  constexpr BalloonId howToPlay = 120_balloon;
  addMachine();
  addQuitButton({880, 0}, [this] { return !balloons.open(); });
  balloons.say(howToPlay, [this] { beginPlayback(); });
}

void gamedood::updateScene() {
  if (!quitPressed()) ToneGame::updateScene();
  // The scene stays on after the end until six updates have found the lights at `allDark`.
  if (ended && lights.currentFrame() == allDark) --lapsLeft;
  if (!quitPressed() && lapsLeft > 0) return;
  world.fromgamedood = true;
  leaveTo(SceneId::School, entry);
}

void gamedood::finish(bool won) {
  ended = true;
  // A loss leaves the flag alone, so an earlier win still stands.
  if (won) world.gamedoodwon = true;
  playWhileHere(jingle(won));
}

void mgamedood::sceneset() {
  constexpr BalloonId howToPlay = 446_balloon;
  addMachine();
  replay.begin();
  balloons.say(howToPlay, [this] {
    replay.show("");
    beginPlayback();
  });
}

void mgamedood::finish(bool won) {
  replay.gameOver(play(jingle(won)), playcount - 1, [this] { lights.gotoAndStop(1); });
}

}  // namespace zv
