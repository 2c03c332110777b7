/*
 * Two scenes put sums on the screen through MathTest, whose countdown and answer check they share.
 * In both, updateScene counts down only while no balloon is open, and once answered() is true it
 * calls the scene's own judge. mathtest runs its phases in one direction and ends in leave;
 * mmathtest stays where it is, judging sum after sum until replay.over() blocks both its steps and
 * its presses.
 */
#include "lands/numerica/mathtest.h"

namespace zv {
namespace {

constexpr Point scoreDuringPlay{224, 84};
constexpr Point scoreAtRest{312, 1};

std::string solvedLabel(int equations) { return "equations solved = " + std::to_string(equations); }

}  // namespace

void mathtest::sceneset() {
  constexpr BalloonId sixExplains = 261_balloon;
  addScreen();
  addQuitButton({880, 0});
  balloons.say(sixExplains, [this] { phase = Phase::Sum; });
}

// A quit press is seen here, after whatever balloon is open has been closed, and before anything is judged.
void mathtest::updateScene() {
  if (quitPressed()) {
    stopTicking();
    if (!balloons.open()) leave();
    return;
  }
  if (phase != Phase::Sum || balloons.open()) return;
  countDown();
  if (answered()) judge();
}

void mathtest::onPress(Point point) {
  if (phase == Phase::Sum && !quitPressed()) MathTest::onPress(point);
}

void mathtest::judge() {
  constexpr BalloonId gateOpens = 260_balloon;
  constexpr BalloonId notQuite = 259_balloon;
  // With the phase moved off Sum, updateScene cannot judge the same answer twice, and onPress
  // drops further presses while the verdict is up.
  phase = Phase::Verdict;
  stopTicking();
  const bool right = rightAnswer();
  balloons.say(right ? gateOpens : notQuite, [this] { leave(); });
  world.gamefx.stop();  // the bell or the buzzer says it, not six's chatter
  if (right) {
    // numerica1 reads this flag when it is set up: once false, it adds no gate and unlocks the
    // replay.
    world.numbergate = false;
    world.completeQuest(QuestId::MathTest);
    play("numberwin"_sound);
  } else {
    play("numberlose"_sound);
  }
}

void mathtest::leave() {
  world.gamefx.stop();
  leaveTo(SceneId::Numerica1, Scene::entry);
}

void mmathtest::sceneset() {
  constexpr BalloonId howToPlay = 461_balloon;
  addScreen();
  balloons.say(howToPlay, [this] {
    replay.label.moveTo(scoreDuringPlay);
    replay.show(solvedLabel(equations));
  });
  replay.begin();
}

void mmathtest::updateScene() {
  if (replay.over() || balloons.open()) return;
  countDown();
  if (answered()) judge();
}

void mmathtest::onPress(Point point) {
  if (!replay.over()) MathTest::onPress(point);
}

void mmathtest::judge() {
  if (!rightAnswer()) {
    stopTicking();
    replay.gameOver(play("numberlose"_sound), equations, [this] { replay.label.moveTo(scoreAtRest); });
    return;
  }
  nextSum();
  play("numberwin"_sound);
  // Counted before it is shown, so the first right answer reads "equations solved = 1".
  replay.show(solvedLabel(++equations));
}

}  // namespace zv
