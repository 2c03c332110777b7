/*
 * Runs the cafe room and the serving game played in it. `sceneset` lays out the room and hooks up
 * the game's callbacks, and contact with the host starts or restarts the game. While
 * `Game.startgame` holds, `afterStep` hands each frame to `gameStep`, the doors refuse him and the
 * quit sign answers. The game reports back through `showCourse`, `overflow` and `win`, while
 * `world.talkedcafe` and `world.woncafe` decide what the host has to say.
 */
#include "lands/eaternia/eaternia5.h"

namespace zv {
namespace {

constexpr BalloonId firstWelcome = 357_balloon;
constexpr BalloonId serveAgain = 358_balloon;
constexpr BalloonId afterTheWin = 359_balloon;
constexpr BalloonId overflowed = 360_balloon;
constexpr BalloonId wellServed = 361_balloon;
constexpr BalloonId stayAndServe = 362_balloon;
constexpr int signFrames = 24;
constexpr double doorLeft = 400, doorRight = 560;  // both doors

}  // namespace

void eaternia5::sceneset() {
  show("eaternia5bg"_art);
  Game.addCustomers(*this);
  addHost();
  addWalls("eaternia5obj"_art);
  show("cafesign"_art, {136, 16});
  Game.addKitchen(*this);
  axes = AxisOrder::UpDownFirst;
  addPlayer();
  Coursecount.gotoAndStop(1);
  Coursecount.visible = false;
  add(Coursecount);
  if (!world.woncafe) add(Qmark);
  XIT.visible = false;
  add(XIT);
  whenPressed(XIT, [this] {
    if (Game.startgame && walking()) quitGame();
  });

  Game.onCourse = [this](int course) { showCourse(course); };
  Game.onOverflow = [this] { overflow(); };
  Game.onWon = [this] { win(); };
  setDig({.spot = {448, 32}, .landing = {472, 40}, .push = Direction::Down});
  addExits();
}

// His talks start the game, and restart it as often as it has ended.
void eaternia5::addHost() {
  // True between the first welcome and the win. Together with `Game.done` it keeps the cases
  // apart: a game not yet done is started by the talk, a finished one is restarted on contact.
  const auto open = [this] { return world.talkedcafe && !world.woncafe; };
  addBlocker(
      Eaternian4,
      {.talks = {{.balloon = afterTheWin, .when = [this] { return world.talkedcafe && world.woncafe; }},
                 {.balloon = serveAgain,
                  .when = [this, open] { return open() && !Game.done; },
                  .then = [this] { startGame(); }},
                 {.balloon = firstWelcome,
                  .when = [this] { return !world.talkedcafe; },
                  .then =
                      [this] {
                        world.talkedcafe = true;
                        world.addQuest(QuestId::ServeCafe);
                        startGame();
                      }}},
       .onContact = [this, open](Contact contact) {
         // The check for an open balloon keeps a lasting contact from restarting the game again
         // while the host is still speaking.
         if (contact.byItem || balloons.open() || !open() || !Game.done) return;
         balloons.say(serveAgain);
         restartGame();
       }});
}

void eaternia5::addExits() {
  const Gate stayInside{.open = [this] { return !Game.startgame; }, .refusal = stayAndServe};
  // Not in a frame in which the belt has overflowed or the last course is served.
  const Condition calm = [this] { return !balloons.open(); };
  // This way out also clears `world.fromtbp` before he leaves; the upper door leaves it as it is.
  addExit({.zone = bottomEdge(doorLeft, doorRight),
           .to = SceneId::Eaternia4,
           .entry = {480, 336},
           .gate = stayInside,
           .when = calm,
           .before = [this] { world.fromtbp = false; }});
  addExit({.zone = topEdge(doorLeft, doorRight),
           .to = SceneId::Eaternia3,
           .entry = {480, 560},
           .gate = stayInside,
           .when = calm});
}

void eaternia5::afterStep() {
  // The game goes first because it may undo his step or change what he holds, and the dish is then
  // placed from the result. If the step has taken him out of the room, the hands are left alone.
  if (Game.startgame) gameStep();
  if (gone()) return;
  Game.carryOnSide(dood, Input.step().x);
  holdInHands(Game.held());
}

void eaternia5::gameStep() {
  // While a game runs, what lies on the floor is in his way.
  if (items.anyTouches(dood)) undoStep();
  countDownSign();
  Game.step(dood, [this] { undoStep(); });
}

void eaternia5::countDownSign() {
  // Zero means that no countdown is running. Set to 24, the counter hides the sign on the 24th
  // frame of play; it stands still while no game runs.
  if (timecounter > 0 && --timecounter == 0) Coursecount.visible = false;
}

void eaternia5::showCourse(int course) {
  Coursecount.gotoAndStop(course);
  Coursecount.visible = true;
  timecounter = signFrames;
}

void eaternia5::startGame() {
  dropCarried();
  Game.start();
  XIT.visible = true;
}

void eaternia5::restartGame() {
  dropCarried();
  Game.restart();
  Coursecount.gotoAndStop(1);
  timecounter = signFrames;
  XIT.visible = true;
}

void eaternia5::quitGame() {
  Game.quit();
  // The hands are emptied here because `afterStep` is not what ended the game: a press on the sign
  // did.
  holdInHands(nullptr);
  dood.stop();
  Coursecount.visible = false;
  XIT.visible = false;
  play("closespeech"_sound);
}

void eaternia5::overflow() {
  holdInHands(nullptr);
  XIT.visible = false;
  play("beltover"_sound, 3);
  balloons.say(overflowed);
}

// The game is played empty-handed: what he carries is left where it is.
void eaternia5::dropCarried() {
  if (Clip* carried = world.carriedClip()) world.drop(carried->position());
}

void eaternia5::win() {
  holdInHands(nullptr);
  XIT.visible = false;
  dood.stop();
  // Set before the balloon opens, so that from here on `open` in `addHost` is false and no talk
  // can start another game.
  world.woncafe = true;
  Qmark.removeFromParent();
  balloons.say(wellServed, [this] { settleWin(); });
  layReward(ItemId::Pass, passPlace, "partopian pass!", Pointing{{544, 344}, 180});
  world.completeQuest(QuestId::ServeCafe);
}

// Once the balloon is closed, so that the checkpoint keeps him where he stands, with the pass on the floor.
void eaternia5::settleWin() {
  // The return point has to be in place before the autosave signal goes out.
  world.setReturnPoint(dood.position());
  world.autosave.emit();
  unlockMinigame(MinigameId::Cafe, 0);
}

}  // namespace zv
