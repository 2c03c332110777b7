/*
 * Turns the shared oven into the story's fix and its endless replay. In both, `onPress` leads
 * through `tapAt` to `valveHit`, which compares the lowered meter with a mark, while `updateScene`
 * ends the game once the meter reaches 0.
 */
#include "lands/eaternia/ovenfix.h"

namespace zv {
namespace {

constexpr Point homeOfTheOven{520, 448};
constexpr Point scoreDuringPlay{376, 601};
constexpr Point scoreAtRest{328, 1};
constexpr double warmerStart = 25;  // of the replay's meter, for each oven fixed
constexpr double fasterClimb = 0.25;
constexpr double hottestStart = 100;

std::string scoreLabel(int ovens) { return "score = " + std::to_string(ovens); }

}  // namespace

void ovenfix::sceneset() {
  constexpr BalloonId howToFix = 209_balloon;
  addOven([this] { addQuitButton({0, 0}, [this] { return !balloons.open(); }); });
  balloons.say(howToFix, [this] { phase = Phase::Play; });
}

void ovenfix::updateScene() {
  if (quitPressed()) return leaveTo(SceneId::Eaternia3, homeOfTheOven);
  if (phase != Phase::Play || balloons.open()) return;
  if (pressure() >= 0) return end(210_balloon);
  playFrame(1);
}

void ovenfix::onPress(Point point) {
  if (phase == Phase::Play && !quitPressed()) tapAt(point);
}

void ovenfix::valveHit() {
  // From -360 two blows reach -760, which wins if the meter has climbed no more than 48 meanwhile;
  // otherwise it takes a further blow.
  if (pressure() > winMark) return;
  hideValve();
  world.fixedoven = true;
  world.completeQuest(QuestId::BringWrench);
  phase = Phase::Won;
  end(211_balloon);
}

void ovenfix::end(BalloonId words) {
  // `valveHit` sets `Won` before it calls this, so only an end that comes during play counts as
  // lost. Leaving `Play` also stops `updateScene` from ending the game again.
  if (phase == Phase::Play) phase = Phase::Lost;
  stopBolts();
  balloons.say(words, [this] { leaveTo(SceneId::Eaternia3, homeOfTheOven); });
}

void movenfix::sceneset() {
  constexpr BalloonId howToFix = 465_balloon;
  addOven();
  replay.begin();
  balloons.say(howToFix, [this] {
    replay.label.moveTo(scoreDuringPlay);
    replay.show(scoreLabel(ovens));
  });
}

void movenfix::updateScene() {
  if (replay.over()) return;
  if (pressure() >= 0) {
    stopBolts();
    replay.gameOver(play("vaton"_sound, 3), ovens, [this] { replay.label.moveTo(scoreAtRest); });
    return;
  }
  if (playing()) playFrame(meterclimb);
}

void movenfix::onPress(Point point) {
  if (!replay.over()) tapAt(point);
}

void movenfix::valveHit() {
  if (pressure() > fixedMark) return;
  if (metermax < hottestStart) {
    // The first oven fixed moves the next start from -360 to -335 and the climb from 1 to 1.25 a
    // frame.
    metermax += warmerStart;
    meterclimb += fasterClimb;
  }
  replay.show(scoreLabel(++ovens));
  wingame = true;
  // `playing()` is false until the jingle ends, so the refilled meter does not climb yet.
  afterSound(play("bwin"_sound), [this] { wingame = false; });
  setPressure(metermax);
}

}  // namespace zv
