#include "lands/techville/race.h"

namespace zv {
namespace {

constexpr BalloonId howToRace = 301_balloon;
constexpr BalloonId lostRace = 302_balloon;
constexpr BalloonId wonRace = 303_balloon;

}  // namespace

void race::sceneset() {
  setTrack();
  // The opening balloon lies over the button, so it answers only from the countdown on.
  addQuitButton(quitPlace, [this] { return !balloons.open(); });
  balloons.say(howToRace, [this] { startCountdown(); });
}

// The end balloon may be closed during the jingle, but the floor comes only after it.
void race::updateScene() {
  if (quitPressed()) return goBack();
  if (phase() == Phase::Over) {
    if (!balloons.open() && !jingle.playing()) goBack();
    return;
  }
  RaceTrack::updateScene();
}

// Red first: both cars over the line for the fifth time in one frame is a loss.
void race::afterRace() {
  if (redLaps() == lapsToWin) return finish(lostRace, "loserace"_sound);
  if (blueLaps() < lapsToWin) return;
  world.wontechrace = true;
  world.completeQuest(QuestId::WinRace);
  finish(wonRace, "winrace"_sound);
}

void race::finish(BalloonId words, SoundName sound) {
  stopRace();
  balloons.say(words);
  jingle = play(sound, 2);
}

}  // namespace zv
