/*
 * Two endings for the same boxing match. In both, the fight waits for the opening balloon to
 * close; then one knock-out settles the story duel and is recorded in world, while the replay
 * brings on knight after knight until the hero falls.
 */
#include "lands/home/duel.h"

namespace zv {

void duel::sceneset() {
  constexpr BalloonId howToBox = 143_balloon;
  addRing();
  addQuitButton({880, 560}, [this] { return fighting; });
  balloons.say(howToBox, [this] { fighting = true; });
}

void duel::updateScene() {
  constexpr Point besideTheKnight{512, 512};
  if (!outspeech && !quitPressed()) return BoxingMatch::updateScene();
  // Set on quitting too. With wonboxing still false, the courtyard then treats it as a defeat.
  world.fromboxing = true;
  leaveTo(SceneId::Castle, besideTheKnight);
}

// A double knock-out goes to the hero.
void duel::checkKnockOut() {
  if (!Knight.out() && !dood.out()) return;
  if (Knight.out()) world.wonboxing = true;
  afterSound(knockOut(Knight.out() ? Knight : dood), [this] { outspeech = true; });
}

void mduel::sceneset() {
  constexpr BalloonId howToBox = 451_balloon;
  addRing();
  replay.begin();
  balloons.say(howToBox, [this] {
    firstmove = fighting = true;
    showRound();
  });
}

void mduel::updateScene() {
  BoxingMatch::updateScene();
  // Zero means that no bell is pending. From 12, eleven counts return here and the twelfth starts
  // the next bout.
  if (timetorestart == 0 || --timetorestart > 0) return;
  challenger.removeFromParent();
  ++rounds;
  showRound();
  nextBout();
}

// A double knock-out ends the run.
void mduel::checkKnockOut() {
  if (dood.out())
    replay.gameOver(knockOut(dood), rounds);
  else if (Knight.out())
    afterSound(knockOut(Knight), [this] { ringBell(); });
}

void mduel::ringBell() {
  Knight.lying.removeFromParent();
  add(challenger);
  challenger.gotoAndPlay(1);
  play("numberwin"_sound);
  timetorestart = framesPerSecond / 2;
}

}  // namespace zv
