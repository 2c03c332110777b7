/*
 * Builds the oven room in one of two states, chosen by world.fixedoven: smoke and a question mark
 * while the oven is broken, the oven's art and a looping sound once it is mended. The keeper's
 * talks lead by way of the wrench to startOvenFix(), which leaves for the oven game. Between
 * frames, beforeWalk() keeps the three figures in their waiting loop and beforeStep() moves the
 * smoke.
 */
#include "lands/eaternia/eaternia3.h"

#include "shell/eaternian.h"

namespace zv {
namespace {

// Of the Eaternians' art: the waiting loop, out of step for each of them, and the mouthful after it, which
// nobody here gets.
constexpr int keeperStart = 36;
constexpr int cookStart = 48;

constexpr double smokeRise = 8;
constexpr double smokeTop = 400;
constexpr double smokeStart = 536;

}  // namespace

void eaternia3::sceneset() {
  show("eaternia3bg"_art);
  addWalls("eaternia3obj"_art);
  if (world.fixedoven) {
    show("eaternia3spc"_art, {264, 0});
    ovensound = playWhileHere("ovenheat"_sound, loopForever);
  } else {
    add(Smoke);
  }
  addPlayer();
  addBystanders();
  addKeeper();
  addForeground("eaternia3up"_art);
  setDig({.spot = {48, 296}, .landing = {64, 304}, .push = Direction::Right});
  addExits();
  if (world.fixedoven) unlockMinigame(MinigameId::OvenFix, 0);
}

void eaternia3::addBystanders() {
  const auto broken = [this] { return !world.fixedoven; };
  const auto fixed = [this] { return world.fixedoven; };
  Eaternian1.gotoAndPlay(1);
  addCharacter(Eaternian1,
               {{.balloon = 205_balloon, .when = broken}, {.balloon = 214_balloon, .when = fixed}});
  Eaternian3.gotoAndPlay(cookStart);
  addCharacter(Eaternian3,
               {{.balloon = 207_balloon, .when = broken}, {.balloon = 215_balloon, .when = fixed}});
}

void eaternia3::addKeeper() {
  // The talks below capture this lambda by copy, because their conditions are still asked after
  // this function has returned and its locals are gone.
  const auto broken = [this] { return !world.fixedoven; };
  Eaternian2.scaleX = -1;
  Eaternian2.gotoAndPlay(keeperStart);
  // Of the three talks that take no item, exactly one applies at a time: 206 while the oven is
  // broken and no wrench was given, 212 while it is broken but the wrench is already his, 213 once
  // it is mended.
  addCharacter(Eaternian2, {
                               {.balloon = 208_balloon,
                                .takes = ItemId::Wrench,
                                .then = [this] { world.gavewrench = true; },
                                .afterClose = [this] { startOvenFix(); }},
                               {.balloon = 206_balloon,
                                .when = [this, broken] { return broken() && !world.gavewrench; },
                                .then =
                                    [this] {
                                      world.addQuest(QuestId::BringWrench);
                                      Qmark.visible = false;
                                    }},
                               {.balloon = 212_balloon,
                                .when = [this, broken] { return broken() && world.gavewrench; },
                                .afterClose = [this] { startOvenFix(); }},
                               {.balloon = 213_balloon, .when = [this] { return world.fixedoven; }},
                           });
  if (broken()) add(Qmark);
}

void eaternia3::addExits() {
  addExit({.zone = leftEdge(264, 376), .to = SceneId::Eaternia2, .entry = {880, 320}});
  addExit({.zone = bottomEdge(400, 560), .to = SceneId::Eaternia5, .entry = {480, 80}});
}

// The wrench is his, or the oven is still to be mended after a lost try.
void eaternia3::startOvenFix() {
  // Reached both from handing over the wrench and from a retry, so on a retry these two quest
  // calls are made again.
  world.completeQuest(QuestId::BringWrench);
  world.addQuest(QuestId::FixOven);
  leaveTo(SceneId::Ovenfix, dood.position());
}

void eaternia3::beforeWalk() {
  for (Clip* eaternian : {&Eaternian1, &Eaternian2, &Eaternian3}) waitForDinner(*eaternian);
}

void eaternia3::beforeStep() {
  if (world.fixedoven) return;
  Smoke.y -= smokeRise;
  // From 536 at 8 a frame, the seventeenth step reaches 400, which is not yet past the top; the
  // eighteenth gives 392 and starts the puff over.
  if (Smoke.y < smokeTop) Smoke.y = smokeStart;
}

}  // namespace zv
