/*
 * Plays the zants game wave after wave and keeps its score. Nothing moves until the opening
 * balloon closes; then a press throws a bun and `updateScene` scores the scared zants, starts the
 * next wave or ends the replay.
 */
#include "lands/eaternia/meaternia1.h"

namespace zv {
namespace {

constexpr BalloonId howToPlay = 466_balloon;
constexpr Point bestPlace{320, 17};
constexpr Point scorePlace{384, 17};

}  // namespace

void meaternia1::sceneset() {
  show("eaternia1bg"_art);
  show("eaternia1spc"_art);
  show("eaternia1obj"_art);
  for (Clip& bun : game.pile) add(bun);
  add(game.swarm);
  game.restock(lowerlimit);
  dood.gotoAndStop(1);
  dood.scaleX = -1;
  add(dood);
  show("eaternia1gate"_art, {480, 560});
  show("eaternia1up"_art).gotoAndStop(1);
  add(game.Foodshad);
  add(game.Food);
  add(game.fleeing);

  balloons.say(howToPlay, [this] {
    startgame = true;
    replay.label.moveTo(scorePlace);
    showScore();
  });
  replay.begin();
}

void meaternia1::onPress(Point point) {
  // A press is ignored while `game.fired` is set, so a throw cannot be redirected midway.
  if (!startgame || replay.over() || game.fired) return;
  play("bugthrow"_sound);
  game.throwBun(dood.position(), point);
}

void meaternia1::updateScene() {
  if (!startgame) return;
  game.flee();
  if (const int scared = game.step(); scared > 0) {
    play("flyaway"_sound);
    score += scared;
    showScore();
  }
  if (game.outcome() == ZantGame::Outcome::Cleared) clearWave();
  // Frames go on after the loss, so the check on `replay.over()` keeps the game from ending twice.
  if (game.outcome() == ZantGame::Outcome::Lost && !replay.over()) {
    replay.gameOver(play("barf"_sound), score, [this] { replay.label.moveTo(bestPlace); });
  }
  game.fly();
}

void meaternia1::clearWave() {
  ++round;
  play("alphwin"_sound);
  announce("wave " + std::to_string(round));
  // Raised before restocking: wave 2 has 6 zants, and from wave 26 on it stays at 30.
  if (lowerlimit < biggestWave) ++lowerlimit;
  game.restock(lowerlimit);
}

}  // namespace zv
