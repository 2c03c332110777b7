#include "lands/eaternia/tbp.h"

namespace zv {
namespace {

constexpr int stretch = 100;        // steps between the story's speed-ups
constexpr int replayStretch = 250;  // and the replay's, after its first
constexpr int lastJunk = 100;       // of the story's counter: the bottom is in sight, and the junk stops
constexpr double drop = 16;         // a frame, at the end of the fall
constexpr double chaliceGone = -80;
constexpr int multiplierGrowth = 2;

}  // namespace

void tbp::sceneset() {
  constexpr BalloonId howToFall = 226_balloon;
  if (!world.tbpquest) {
    world.tbpquest = true;
    world.addQuest(QuestId::ReachPitBottom);
  }
  addPit();
  if (!world.haseaternianchalice && world.eaterniansongwin) {
    add(Eatchalice);
    chalice = true;
  }
  addQuitButton({880, 0});
  balloons.say(howToFall);
  addCounter();
}

void tbp::updateScene() {
  const bool quit = quitPressed();
  if (quit) lose = true;
  if (endcount <= endPhase && !quit) {
    Fallguy.y += drop;
    showDistance(endcount);
    endcount = std::max(0, endcount - 1);
  }
  if (!balloons.open() && endcount > endPhase && !quit) fallStep();

  if (lose) {
    Input.inputstop();
    stopWind();
    world.fromtbp = true;
    return leaveTo(SceneId::Eaternia4, {0, 0});
  }
  if (endcount <= 1 && Fallguy.y > playArea.bottom) {
    Input.inputstop();
    stopWind();
    leaveTo(SceneId::Relaxia1, {480, -32});
  }
}

void tbp::fallStep() {
  startWind();
  --endcount;
  if (distance == 0) {
    speedUp();
    distance = stretch;
  }
  showDistance(endcount);
  --distance;
  if (speech2) lose = true;
  if (chalice) riseChalice();
  steer();
  launchJunk(endcount > lastJunk);
  moveJunk([this] {
    if (!speech2) hit();
  });
  scroll();
  if (hitsWall() && !speech2) hit();
}

void tbp::riseChalice() {
  Eatchalice.y -= siderate / 2;
  if (Eatchalice.y < chaliceGone) {
    Eatchalice.removeFromParent();
    chalice = false;
  } else if (touchesFigure(Eatchalice)) {
    catchChalice();
  }
}

void tbp::catchChalice() {
  Eatchalice.removeFromParent();
  chalice = false;
  world.addChalice(Land::Eaternia);
  play("chalicepickup"_sound);
  announce("Eaternian Chalice", 0);
  world.completeQuest(QuestId::CatchChalice);
}

// He bounces off, coughing, and goes no further than the balloon's closing.
void tbp::hit() {
  constexpr BalloonId bumped = 227_balloon;
  balloons.say(bumped);
  Fallguy.x = xBeforeSteering;
  speech2 = true;
  play("cough"_sound);
}

void mtbp::sceneset() {
  constexpr BalloonId howToFall = 445_balloon;
  addPit();
  balloons.say(howToFall);
  addCounter();
  replay.begin();
}

void mtbp::updateScene() {
  if (balloons.open() || replay.over()) return;
  replay.label.visible = false;
  endcount += 1 + speedmultiplier;
  showDistance(endcount);
  startWind();
  if (distance == 0 && level < topLevel) {
    speedUp();
    distance = replayStretch;
    speedmultiplier += multiplierGrowth;
    ++level;
  }
  --distance;
  steer();
  launchJunk(true);
  moveJunk([this] { endGame(); });
  scroll();
  if (hitsWall()) endGame();
}

// The fall stops where it is, with no balloon, and the panel comes once he has stopped coughing.
void mtbp::endGame() {
  if (replay.over()) return;
  stopWind();
  replay.gameOver(play("cough"_sound), endcount, [this] { replay.label.visible = true; });
}

}  // namespace zv
