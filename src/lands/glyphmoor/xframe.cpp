/*
 * Runs X's room before and after the machine's test. X's talk sets the test, the machine's blocker
 * and afterStep send the player to Xtreye, and fromxgame with xtreyegot tells sceneset what he
 * came back with. greetReturn then speaks of that result and, after a win, starts the chain of
 * thanks that gives the heart and ends in the blast, which beforeWalk clears away.
 */
#include "lands/glyphmoor/xframe.h"

#include <iterator>

#include "lands/glyphmoor/xtreye.h"

namespace zv {
namespace {

constexpr BalloonId setsTheTest = 75_balloon;
constexpr BalloonId explainsTheTest = 76_balloon;
constexpr BalloonId remindsOfTheTest = 439_balloon;
constexpr BalloonId machineWakes = 78_balloon;
constexpr BalloonId machineExplains = 79_balloon;
constexpr BalloonId wrongLetter = 80_balloon;
constexpr BalloonId timeRanOut = 89_balloon;
constexpr BalloonId thanks[] = {81_balloon, 82_balloon, 83_balloon, 84_balloon, 85_balloon, 86_balloon};
constexpr std::size_t heartBalloon = 4;  // 85: the heart goes on the floor as it is said
constexpr BalloonId afterTheWin = 88_balloon;
constexpr BalloonId afterNumerica = 426_balloon;

constexpr Point letterOnMachine{576, 320};
constexpr Point heartArrow{648, 488};
constexpr int zapFrames = xtreye::zapFrames;

}  // namespace

void xframe::sceneset() {
  show("xframebg"_art);
  addWalls("xframeobj"_art);
  addPlayer();
  addMachine();
  addX();

  if (world.fromxgame) {
    machineSaid = true;  // back from the test, a touch of the machine starts it again at once
    // 0 is the one result that greetReturn does not call wrong, so it gets no arrow here, though
    // it still stands the first of zappableLetters on the machine.
    if (world.xtreyegot != 0) add(MachineArrow);
    // Only a letter of the vault: a number from a damaged record stands nobody there.
    if (world.xtreyegot >= 0 && world.xtreyegot < static_cast<int>(std::size(zappableLetters))) {
      standing = &show(zappableLetters[world.xtreyegot], letterOnMachine);
    }
  }
  if (!world.wonnumsong) {
    add(Qmark);
    if (testOpen()) add(MachineArrow);
  }
  MachineArrow.rotation = 90;

  addForeground("xframeUP"_art);
  setDig({.spot = {456, 544}, .landing = {472, 552}, .push = Direction::Up});
  addExit({.zone = below(doorway.y), .to = SceneId::Alph3, .entry = {200, 432}});
  greetReturn();
}

void xframe::addMachine() {
  // After a return from the test machineSaid is already true, so the machine does not introduce
  // itself again.
  const auto wakes = [this] { return testOpen() && !world.fromxgame; };
  const auto explains = [this] { balloons.say(machineExplains, [this] { machineSaid = true; }); };
  addBlocker(Machine, {.talks = {{.balloon = machineWakes, .when = wakes, .afterClose = explains}},
                       .onContact = [this](Contact touch) {
                         // The touch is remembered, not acted on. On a first visit xgame is set
                         // here, balloons 78 and 79 follow, and the close of 79 sets machineSaid,
                         // so afterStep can leave for the test without a second touch.
                         if (!touch.byItem && testOpen()) xgame = true;
                       }});
}

void xframe::addX() {
  const auto hideMark = [this] { Qmark.removeFromParent(); };
  const auto setTest = [this, hideMark] {
    hideMark();
    add(MachineArrow);
    world.xtreyestest = true;
    world.addQuest(QuestId::ZapTheZ);
  };
  X.gotoAndPlay(1);
  addCharacter(X, {
                      {.balloon = remindsOfTheTest,
                       .when = [this] { return testOpen() && !world.wonnumsong; },
                       .then = hideMark},
                      {.balloon = setsTheTest,
                       .when = [this] { return !world.xtreyestest && !world.wonnumsong; },
                       .then = setTest,
                       .afterClose = [this] { balloons.say(explainsTheTest); }},
                      {.balloon = afterTheWin,
                       .when = [this] { return world.wonxtreye && !world.wonnumsong; },
                       .then = hideMark},
                      {.balloon = afterNumerica, .when = [this] { return world.wonnumsong; }},
                  });
}

// The result of the last test first; the thanks for the Z follow it.
void xframe::greetReturn() {
  // Passed on as the close action of the result balloons, so the thanks wait for them to shut;
  // talkedz keeps the thanks from being given again on later visits.
  const auto thanksDue = [this] {
    if (world.wonxtreye && !world.talkedz) sayThanks(0);
  };
  const int got = world.xtreyegot;
  if (world.fromxgame && world.xtreyestest && got == xtreye::timedOut) {
    balloons.say(timeRanOut, thanksDue);
  } else if (world.fromxgame && got != 0 && got != xtreye::timedOut) {
    balloons.say(wrongLetter, thanksDue);
  } else {
    thanksDue();
  }
}

// Each line opens as the one before it closes, and the last one's close zaps the Z off the machine.
void xframe::sayThanks(std::size_t line) {
  if (line == std::size(thanks)) return zapOff();
  // Set only as the last line opens; until then, a new entry to the room starts the thanks from
  // the first line.
  if (line + 1 == std::size(thanks)) world.talkedz = true;
  balloons.say(thanks[line], [this, line] { sayThanks(line + 1); });
  if (line == heartBalloon) giveHeart();
}

void xframe::giveHeart() {
  layReward(ItemId::Heart, heartPlace, "heart of peace!", Pointing{heartArrow, 180});
  world.completeQuest(QuestId::ZapTheZ);
  world.addQuest(QuestId::DeliverHeart);
}

void xframe::zapOff() {
  blasting = true;
  Greenblast.gotoAndPlay(1);
  add(Greenblast);
  play("xtreyeszap"_sound);
  // Null unless sceneset stood a letter there, as when he came in by the door.
  if (standing) standing->removeFromParent();
}

void xframe::beforeWalk() {
  // blasting limits this to a blast begun by zapOff. The clip is taken off at its last zap frame,
  // before it can play round again.
  if (blasting && walking() && Greenblast.currentFrame() == zapFrames) {
    Greenblast.removeFromParent();
    blasting = false;
  }
}

void xframe::afterStep() {
  // Both are needed: xgame alone would cut off the machine's explanation, and machineSaid alone
  // would start the test with no touch.
  if (xgame && machineSaid) leaveTo(SceneId::Xtreye, dood.position());
}

}  // namespace zv
