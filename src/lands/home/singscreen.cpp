/*
 * Drives two runs on a JoggingTrack: a race against a countdown, and a replay whose count only
 * rises. In the race, updateScene() acts on one phase a frame: the jogger comes in, a balloon
 * explains, the player runs in and the race goes on. Balloon callbacks lead out of Talking, and
 * after a trip one of them goes back to the run-in. The replay has no phases and steps only while
 * running() holds.
 */
#include "lands/home/singscreen.h"

#include <algorithm>

namespace zv {
namespace {

constexpr int raceLength = 45 * framesPerSecond;
constexpr Point playerWings{-32, Runner::groundY};
constexpr Point joggerWings{-16, 640};
constexpr Point runInStep{2, 0};
constexpr const char* noDistanceYet = "distance= ----";

// The least gap between obstacles, in frames, for each stretch of the path.
constexpr int stretch = 200;
constexpr int raceGaps[] = {24, 26, 30, 34, 36};            // by the distance left
constexpr int replayGaps[] = {38, 36, 34, 30, 26, 22, 18};  // by the distance run

// Past the table's end the last entry stays in force. With 650 frames left, 650 / 200 picks entry
// 3 of raceGaps, a gap of 34; at 1000 the quotient 5 is cut to 4, giving 36.
int gapAt(std::span<const int> gaps, int distance) {
  return gaps[std::min<std::size_t>(distance / stretch, gaps.size() - 1)];
}

std::string distanceLabel(int distance) { return "distance=" + std::to_string(distance); }

}  // namespace

void singscreen::sceneset() {
  add(track);
  track.dood.standAt(playerWings);
  track.Jogger.standAt(joggerWings);
  addQuitButton({880, 560});
  add(distanceText);
  distanceText.text = noDistanceYet;
  footsteps = playWhileHere("footsteps"_sound, loopForever);
}

void singscreen::updateScene() {
  if (quitPressed()) return goHome();
  switch (phase) {
    case Phase::Intro:
      return bringInJogger();
    case Phase::Talking:
      return;
    case Phase::RunIn:
      return runIn();
    case Phase::Race:
      return race();
  }
}

void singscreen::onPress(Point) {
  if (phase == Phase::Race) track.jump();
}

void singscreen::bringInJogger() {
  constexpr BalloonId howToJump = 113_balloon;
  constexpr Point mark = JoggingTrack::joggerMark;
  Runner& jogger = track.Jogger;
  // Both coordinates are capped at the mark, so the jogger stops exactly on it and the comparison
  // below can succeed.
  jogger.standAt(
      {std::min(jogger.x + JoggingTrack::speed, mark.x), std::max(jogger.y - JoggingTrack::speed, mark.y)});
  if (jogger.position() != mark) return;
  footsteps.stop();
  track.halt();
  phase = Phase::Talking;
  balloons.say(howToJump, [this] { startRunIn(); });
}

void singscreen::startRunIn() {
  phase = Phase::RunIn;
  distance = raceLength;
  distanceText.text = noDistanceYet;
  track.dood.standAt(playerWings);
  track.Jogger.standAt(JoggingTrack::joggerMark);
  track.start();
}

void singscreen::runIn() {
  track.scroll();
  track.dood.standAt(track.dood.position() + runInStep);
  // This needs playerMark to lie a whole number of steps from playerWings; stepped over, it would
  // never match and the race would never begin.
  if (track.dood.position() == JoggingTrack::playerMark) phase = Phase::Race;
}

void singscreen::race() {
  constexpr BalloonId wellRun = 116_balloon;
  constexpr BalloonId tryAgain = 117_balloon;
  distanceText.text = distanceLabel(--distance);
  track.scroll();
  track.advance(gapAt(raceGaps, distance));

  // Tested before a trip, so an obstacle met in the very last frame no longer costs the race.
  if (distance == 0) {
    phase = Phase::Talking;
    world.jogwon = true;
    track.halt();
    balloons.say(wellRun, [this] { goHome(); });
  } else if (track.tripped()) {
    phase = Phase::Talking;
    track.tumble();
    balloons.ask(
        tryAgain, [this] { goHome(); }, [this] { startRunIn(); });
    play("doodfall"_sound);
  }
}

void mjogging::sceneset() {
  constexpr BalloonId howToJump = 452_balloon;
  add(track);
  track.halt();
  replay.begin();
  balloons.say(howToJump, [this] { track.start(); });
}

void mjogging::updateScene() {
  if (!running()) return;
  replay.show(distanceLabel(++gamelength));
  track.scroll();
  track.advance(gapAt(replayGaps, gamelength));
  if (!track.tripped()) return;
  track.tumble();
  replay.gameOver(play("doodfall"_sound, 3), gamelength);
}

void mjogging::onPress(Point) {
  if (running()) track.jump();
}

}  // namespace zv
