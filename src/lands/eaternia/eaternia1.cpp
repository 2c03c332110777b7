/*
 * Builds the gate scene and plays the bun-throwing game inside it. A touch on the second cook
 * opens a balloon; once it closes, beforeWalk() starts the game, and from then on presses throw
 * buns, afterWalk() flies them and beforeWalk() judges the round. `phase` decides whether a press
 * counts and a round is judged, while world.zants decides what is said and whether the gate
 * blocks. A loss or a press in the quit corner asks for another try; a win clears world.zants and
 * lets the gate slide away.
 */
#include "lands/eaternia/eaternia1.h"

#include "shell/eaternian.h"

namespace zv {
namespace {

constexpr BalloonId zantsAbout = 196_balloon;
constexpr BalloonId soupsOn = 193_balloon;
constexpr BalloonId shooZants = 195_balloon;
constexpr BalloonId tryAgain = 197_balloon;
constexpr BalloonId zantsGone = 198_balloon;
constexpr BalloonId goSouth = 194_balloon;

constexpr Rect quitZone{880, 560, 960, 640};
constexpr double gateSpeed = 4;
constexpr double smokeRise = 8;
constexpr double smokeFade = 0.1;
constexpr double smokeStart = 448;
constexpr double smokeTop = 320;
constexpr int firstPennantFrame = 2;  // frame 1 of the foreground is the land under siege

}  // namespace

void eaternia1::sceneset() {
  world.addOracleHint(Land::Eaternia);
  // Kept apart from world.zants, which win() clears during the visit. If beforeWalk() tested
  // world.zants instead, the foreground would jump from frame 1 to its pennants in the frame after
  // the win.
  const bool infested = enteredInfested = world.zants;

  show("eaternia1bg"_art);
  addWalls("eaternia1spc"_art);
  addWalls("eaternia1obj"_art);
  for (Clip& bun : game.pile) {
    if (infested) add(bun);
  }
  add(game.swarm);
  if (infested) game.restock(swarmSize);
  addPlayer();
  XIT.visible = false;
  add(XIT);
  // The condition reads the flag live, so the gate stops blocking once the win clears it, even
  // while its art is still sliding down.
  if (infested) addBlocker(Gate, {.when = [this] { return world.zants; }, .stopsItem = false});
  addCooks();

  Clip& foreground = addForeground("eaternia1up"_art);
  Foreground = &foreground;
  infested ? foreground.gotoAndStop(1) : foreground.gotoAndPlay(firstPennantFrame);
  add(game.Food);
  add(game.Foodshad);
  if (infested) add(Qmark);
  if (!infested) add(Smoke);
  add(game.fleeing);

  setDig({.spot = {48, 296}, .landing = {64, 304}, .push = Direction::Right});
  addExit({.zone = leftEdge(272, 368), .to = SceneId::Farm, .entry = {880, 320}});
  addExit({.zone = bottomEdge(320, 640), .to = SceneId::Eaternia2, .entry = {480, 80}});
}

void eaternia1::addCooks() {
  const auto infested = [this] { return world.zants; };
  const auto cleared = [this] { return !world.zants; };
  Eaternian1.gotoAndPlay(1);
  addCharacter(Eaternian1,
               {{.balloon = zantsAbout, .when = infested}, {.balloon = soupsOn, .when = cleared}});

  // While the zants are here he offers the game at every touch, also after it was given up.
  Eaternian2.scaleX = -1;
  Eaternian2.gotoAndPlay(24);
  constexpr Point headTop{-24, 4};
  addBlocker(Eaternian2,
             {.talks = {{.balloon = goSouth, .when = cleared}}, .onContact = [this](Contact contact) {
                if (world.zants && !contact.byItem && !balloons.open()) offerGame();
              }});
  show("eatcookhat"_art, Eaternian2.position() + headTop);
}

void eaternia1::offerGame() {
  Qmark.removeFromParent();
  offerTaken = true;
  balloons.say(shooZants);
}

void eaternia1::beforeWalk() {
  waitForDinner(Eaternian1);
  waitForDinner(Eaternian2);
  // Frame 1 comes round again when the timeline wraps, and is skipped in a land that was clear on
  // entry.
  if (Foreground && !enteredInfested && Foreground->currentFrame() < firstPennantFrame)
    Foreground->gotoAndPlay(firstPennantFrame);

  // Waits until the offer is closed and the bun count stands at its full number. `triglistener`
  // keeps a game that is running or won from starting again.
  if (offerTaken && !balloons.open() && game.numberfood == ZantGame::buns && !triglistener) startGame();
  if (balloons.open() || world.dorgfetchtime) return;

  slideGate();
  game.flee();
  if (world.zants) {
    if (game.step() > 0) play("flyaway"_sound);
    if (phase == Phase::Playing) judge(game.outcome());
  }
  if (phase == Phase::Walking) puffSmoke();
}

void eaternia1::afterWalk() {
  if (phase == Phase::Playing && !balloons.open()) game.fly();
}

void eaternia1::startGame() {
  phase = Phase::Playing;
  triglistener = true;
  XIT.visible = true;
  world.addQuest(QuestId::ScareZants);
  Input.inputstop();
  frozen = true;
  dood.gotoAndStop(1);
  play("numberwin"_sound);
  announce("GO!");
}

void eaternia1::onPress(Point point) {
  if (phase != Phase::Playing) return;
  // Tested before game.fired, so quitting works even while a further throw is refused.
  if (quitZone.strictlyContains(point)) return askAgain(true);
  if (game.fired) return;
  play("bugthrow"_sound);
  game.throwBun(dood.position(), point);
}

void eaternia1::judge(ZantGame::Outcome outcome) {
  if (outcome == ZantGame::Outcome::Cleared) win();
  if (outcome == ZantGame::Outcome::Lost) askAgain(false);
}

// The bun in play is taken away, and the game waits for an answer.
void eaternia1::askAgain(bool quitting) {
  phase = Phase::Retrying;
  game.takeBun();
  dood.gotoAndStop(1);
  if (quitting) play("closespeech"_sound);
  balloons.ask(
      tryAgain, [this] { giveUp(); }, [this] { playAgain(); });
}

void eaternia1::giveUp() {
  phase = Phase::Walking;
  // Both flags must fall together: with offerTaken still set, beforeWalk() could start a new game
  // without another touch on the cook.
  offerTaken = triglistener = false;
  XIT.visible = false;
  frozen = false;
  Input.inputstart();
  game.restock(swarmSize);
}

void eaternia1::playAgain() {
  phase = Phase::Playing;
  announce("GO!");
  play("numberwin"_sound);
  game.restock(swarmSize);
}

void eaternia1::win() {
  phase = Phase::Walking;
  XIT.visible = false;
  frozen = false;
  Input.inputstart();
  balloons.say(zantsGone);
  world.zants = false;
  world.completeQuest(QuestId::ScareZants);
  unlockMinigame(MinigameId::Zants);
  gatedown = true;
  dood.gotoAndStop(1);
  world.setReturnPoint(dood.position());
  world.autosave.emit();
}

void eaternia1::slideGate() {
  if (!gatedown) return;
  if (!std::exchange(gateMoved, true)) play("gclose"_sound);
  Gate.y += gateSpeed;
  if (Gate.y <= playArea.bottom) return;
  Gate.removeFromParent();
  Qmark.removeFromParent();
  gatedown = false;
}

void eaternia1::puffSmoke() {
  if (world.zants) return;
  Smoke.y -= smokeRise;
  Smoke.alpha -= smokeFade;
  // From 448 the puff rises 8 a frame. Its alpha is down to about 0 after ten steps, at 368; the
  // sixteenth step reaches 320, which still passes, and the seventeenth gives 312 and sends it
  // back to the start, opaque again.
  if (Smoke.y >= smokeTop) return;
  Smoke.y = smokeStart;
  Smoke.alpha = 1;
}

}  // namespace zv
