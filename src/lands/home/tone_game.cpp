/*
 * Plays a random tune on six pads and checks the player's repeat of it. The tune is drawn whole at
 * construction, and playcount says how much of its start is in play. Playback and Turn alternate,
 * with one more note after each right repeat, until a wrong tap or the whole tune ends the game
 * through finish(). notelength times both phases, so enterPhase() and each accepted tap set it
 * back to zero.
 */
#include "lands/home/tone_game.h"

#include <cmath>

namespace zv {
namespace {

constexpr SoundName tones[] = {"gd1"_sound, "gd2"_sound, "gd3"_sound, "gd4"_sound, "gd5"_sound, "gd6"_sound};
constexpr int padCount = std::size(ToneGame::pads);

// In frames.
constexpr int leadIn = 7;
constexpr int notePeriod = 11;
constexpr int noteLit = 5;
constexpr int tapLit = 6;
constexpr int moodLength = 12;

}  // namespace

ToneGame::ToneGame(zelvane& owner, Point entryPoint, int notes) : Scene(owner, entryPoint), tonestore(notes) {
  for (int& pad : tonestore) pad = 1 + random.below(padCount);
}

void ToneGame::addMachine() {
  show("gamedoodbg"_art);
  add(lights);
  add(screen);
  show("gamedooddex"_art, {92, 492});
  add(hero);
  lights.gotoAndStop(allDark);
  enterPhase(Phase::Waiting);
}

void ToneGame::beginPlayback() { enterPhase(Phase::Playback); }

void ToneGame::enterPhase(Phase next) {
  phase = next;
  notelength = 0;
  tonepick.clear();
  screen.gotoAndStop(1 + static_cast<int>(phase));
  screen.field("count").text = std::to_string(playcount);
}

void ToneGame::updateScene() {
  if (phase == Phase::Playback)
    playBack();
  else if (phase == Phase::Turn)
    judgeTurn();
  hero.gotoAndStop(1 + static_cast<int>(phase) * moodLength + display.frameCount() % moodLength);
}

void ToneGame::playBack() {
  // With playcount 1 the note sounds in frame 7, its light goes out in frame 12, and the turn
  // begins in frame 18.
  const int sinceFirstNote = ++notelength - leadIn;
  if (sinceFirstNote < 0) return;
  const int note = sinceFirstNote / notePeriod;
  if (note == playcount) return enterPhase(Phase::Turn);
  if (sinceFirstNote % notePeriod == 0) sound(tonestore[note]);
  if (sinceFirstNote % notePeriod == noteLit) lights.gotoAndStop(allDark);
}

void ToneGame::onPress(Point point) {
  // One tap too many would be judged against a note that has not been played yet.
  if (phase != Phase::Turn || std::ssize(tonepick) == playcount) return;
  for (int pad = 1; pad <= padCount; ++pad) {
    // Truncated, 320.4 becomes 320, a shared edge, and hits neither neighbour. The pads do not
    // overlap, so one tap sounds at most one.
    if (!pads[pad - 1].strictlyContains({std::trunc(point.x), std::trunc(point.y)})) continue;
    sound(pad);
    tonepick.push_back(pad);
    notelength = 0;
  }
}

void ToneGame::judgeTurn() {
  // Only the taps so far are compared, so none yet counts as right, and a wrong one ends the game
  // at the next update.
  if (!std::equal(tonepick.begin(), tonepick.end(), tonestore.begin())) return endWith(Phase::Lost);
  if (tonepick.size() == tonestore.size()) return endWith(Phase::Won);
  if (notelength++ != tapLit) return;
  lights.gotoAndStop(allDark);
  if (std::ssize(tonepick) < playcount) return;
  ++playcount;
  beginPlayback();
}

void ToneGame::endWith(Phase outcome) {
  enterPhase(outcome);
  lights.gotoAndPlay(1);
  finish(outcome == Phase::Won);
}

void ToneGame::sound(int pad) {
  lights.gotoAndStop(pad);
  play(tones[pad - 1]);
}

}  // namespace zv
