/*
 * Puts two endings on the shared spice game. The story plays one recipe, shows a balloon for the
 * win or the loss and leaves once it closes; the replay deals recipe after recipe and hands its
 * score to the replay panel when a wrong spice is hit.
 */
#include "lands/eaternia/spiceinvader.h"

namespace zv {
namespace {

constexpr int storyRecipe = 8;
constexpr int pointsForRecipe = 10;
constexpr Point scorePlace{480, 425};
constexpr Point bestPlace{472, 17};

}  // namespace

void spiceinvader::sceneset() {
  setKitchen(storyRecipe);
  balloons.say(201_balloon);
}

void spiceinvader::updateScene() {
  if (playing()) {
    playFrame();
    if (gameover && !done) {
      balloons.say(202_balloon);
      freeze();
      done = true;
    }
    if (!wingame && recipeDone()) {
      world.wonspice = world.droppedtuba = true;
      wingame = true;
      balloons.say(203_balloon);
      freeze(false);
      done = true;
    }
  }
  // Waits for the end balloon to close; by then playing() is false, so no more frames are played.
  if (done && !balloons.open()) {
    world.gamemusic.stop();
    leaveTo(SceneId::Eaternia2, entry);
  }
}

void mspiceinvader::sceneset() {
  setKitchen(lowerlimit);
  balloons.say(464_balloon);
  replay.begin();
}

void mspiceinvader::firstFrame() {
  replay.label.moveTo(scorePlace);
  showScore();
}

// A hit after a losing one in the same frame scores nothing.
void mspiceinvader::hit(bool) {
  // The base sets gameover before it calls this, so the losing hit itself scores nothing either.
  if (!gameover) ++score;
  showScore();
}

void mspiceinvader::updateScene() {
  if (!playing()) return;
  playFrame();
  if (recipeDone()) nextRecipe();
  if (!gameover) return;
  world.gamemusic.stop();
  freeze();
  replay.gameOver(play("numberlose"_sound), score, [this] { replay.label.moveTo(bestPlace); });
}

// The limit goes up before the new draw. Filling the first recipe, of one draw, gives 1 for the
// hit and 10 here: 11 points, and "recipe 2" is announced.
void mspiceinvader::nextRecipe() {
  announce("recipe " + std::to_string(++round), 200);
  play("numberwin"_sound);
  if (lowerlimit < longestRecipe) ++lowerlimit;
  score += pointsForRecipe;
  clearSky();
  drawRecipe(lowerlimit);
  resetPhases();
  showScore();
}

}  // namespace zv
