/*
 * Runs a sliding-rock puzzle against a clock. Each frame beforeWalk counts down, then, if the
 * player is walking, clears blasts, blows up rocks or starts the clock; afterStep throws him out
 * when time is up. The dynamite man's talk only sets world.explode, and the walking frames that
 * follow empty rockstore. That queue is shared: shove looks through it for neighbours and
 * blowUpNextRock takes from its front, so a rock must leave the stage and the queue together.
 */
#include "lands/home/cave.h"

#include <algorithm>
#include <ranges>

namespace zv {
namespace {

constexpr double fieldLeft = 320;
constexpr double fieldRight = 816;
// Shared by the exit and by being thrown out, so both end at the same spot.
constexpr Point outside{240, 216};

// The rocks stand like the dark squares of a chessboard, so there is no way between them.
constexpr int rockRows = 7;
constexpr int rocksPerRow = 3;
constexpr double rockSize = 80;
constexpr Point firstRock{fieldLeft, 40};

}  // namespace

void cave::sceneset() {
  show("cavebg"_art);
  // shove tests rocks against these walls, so they must be set before a rock can be pushed.
  walls = &addWalls("caveobj"_art);
  show("cavedrip"_art, {176, 560});
  addPlayer();
  addTourist();
  addDynamiteMan();
  if (!world.hasxylophone) addXylophone();
  if (!world.explode) addRocks();

  setDig({.spot = {872, 304}, .landing = {888, 312}, .push = Direction::Left});
  addExit({.zone = rightEdge(240, 400), .to = SceneId::Oracle, .entry = outside});
  addExit({.zone = leftEdge(240, 400), .to = SceneId::Relaxia2, .entry = {880, 320}});
}

void cave::addTourist() {
  // Makes a condition from one pair of flag values. The four pairs below cover every combination,
  // so exactly one balloon fits at any time.
  const auto stands = [this](bool taken, bool cleared) {
    return [=, this] { return world.hasxylophone == taken && world.explode == cleared; };
  };
  const auto pointOutXylophone = [this] {
    world.addQuest(QuestId::ReachXylophone);
    Qmark.removeFromParent();
  };
  addCharacter(Tourist, {
                            {.balloon = 41_balloon, .when = stands(false, false), .then = pointOutXylophone},
                            {.balloon = 314_balloon, .when = stands(false, true), .then = pointOutXylophone},
                            {.balloon = 42_balloon, .when = stands(true, false)},
                            {.balloon = 415_balloon, .when = stands(true, true)},
                        });
}

void cave::addDynamiteMan() {
  const auto lightFuses = [this] {
    world.explode = true;
    Qmark2.removeFromParent();
  };
  addCharacter(Dman,
               {
                   {.balloon = 316_balloon, .when = [this] { return world.explode; }},
                   {.balloon = 315_balloon, .when = [this] { return !world.explode; }, .then = lightFuses},
               });
  if (!world.explode) add(Qmark2);
}

void cave::addXylophone() {
  const auto taken = [this] {
    Qmark.removeFromParent();
    world.completeQuest(QuestId::ReachXylophone);
  };
  add(Qmark);
  offerInstrument(InstrumentId::Xylophone, {.place = {400, 40}, .then = taken});
}

void cave::addRocks() {
  for (int index = 0; index < rockRows * rocksPerRow; ++index) {
    const int row = index / rocksPerRow;
    // Odd rows are shifted by one column. Index 4 is row 1, column 2 * 1 + 1 = 3, so it stands at
    // (320 + 240, 40 + 80) = (560, 120).
    const int column = 2 * (index % rocksPerRow) + row % 2;
    Clip& rock = show("rock"_art, firstRock + Point{column * rockSize, row * rockSize});
    rock.gotoAndStop(1 + (index + row) % rock.totalFrames());  // different markings, the same outline
    rockstore.push_back(&rock);
  }

  // Asks the flag each time it is called, so the rocks can stop being solid as soon as the fuses
  // are lit, before the blasts have removed them.
  const Condition solid = [this] { return !world.explode; };
  Clip& bigRock = show("bigrock"_art, {240, 280});
  addBlocker(bigRock, {.when = solid, .stopsItem = false});
  for (Clip* rock : rockstore | std::views::reverse) {
    addBlocker(*rock,
               {.when = solid, .stopsItem = false, .givesWay = true, .shove = [this, rock](Point step) {
                  return shove(*rock, step);
                }});
  }
  // Queued after the loop, so the big rock gets no shove and cannot be pushed. It still gets in
  // the way of the others, and is the last to blow up.
  rockstore.push_back(&bigRock);
}

// One rock never pushes another.
bool cave::shove(Clip& rock, Point step) {
  // The rock is moved first and tested where it lands. If it touches a wall or another rock, the
  // opposite step puts it back, and false tells the caller that it did not give way.
  rock.moveBy(step);
  const auto inTheWay = [&rock](const Clip* other) { return other != &rock && touching(rock, *other); };
  const bool stuck = touching(rock, *walls) || std::ranges::any_of(rockstore, inTheWay);
  if (stuck) rock.moveBy(step * -1);
  return !stuck;
}

void cave::beforeWalk() {
  // The clock runs even while the player stands still; everything after the next line waits for
  // him to walk. One rock goes for each walked frame, so the full field of 21 and the big one
  // takes 22.
  if (playtime) countDown();
  if (!walking()) return;
  clearOldestBlast();
  if (world.explode) blowUpNextRock();
  if (!world.explode && !playtime && amongRocks()) startCountdown();
  // Set after the countdown may have started, so the four-way limit holds from that very frame. It
  // lifts once he is past the right edge of the field.
  Input.ways = playtime && dood.x < fieldRight ? Ways::Four : Ways::Eight;
}

void cave::afterStep() {
  arrows.moveTo(dood.position());
  if (puzzletime <= 0) leaveTo(SceneId::Oracle, outside);
}

void cave::blowUpNextRock() {
  if (rockstore.empty()) return;
  boomstore.push_back(&show("rockboom"_art, rockstore.front()->position()));
  rockstore.front()->removeFromParent();
  rockstore.pop_front();
  play("caveboom"_sound);
}

void cave::clearOldestBlast() {
  // Only the front blast is looked at, and it goes when a walked frame finds it on its last
  // picture.
  if (boomstore.empty() || boomstore.front()->currentFrame() != boomstore.front()->totalFrames()) return;
  boomstore.front()->removeFromParent();
  boomstore.pop_front();
}

bool cave::amongRocks() const { return fieldLeft < dood.x && dood.x < fieldRight; }

void cave::startCountdown() {
  playtime = true;
  world.isminigame = true;  // no saving one's way out, and no dropping things among the rocks
  arrows.alpha = 0.5;
  add(arrows);
  add(countdown);
  playWhileHere("second"_sound, puzzletime / framesPerSecond);
  if (!world.hasxylophone) world.addQuest(QuestId::ReachXylophone);
}

// An open balloon does not stop the count; it only puts off being thrown out.
void cave::countDown() {
  arrows.visible = amongRocks();
  // The count stops at -1, so the bang sounds once, at 0, while afterStep can still see that time
  // is up however long a balloon delays it.
  if (puzzletime < 0) return;
  if (--puzzletime == 0) play("bombboom"_sound);
  // Rounds up to whole seconds: with 24 frames a second, 359 shows 15, 24 shows 2 and 23 shows 1.
  // Zero appears only at -1, the frame after the bang.
  countdown.field("mdtext").text =
      "time = " + std::to_string((puzzletime + framesPerSecond) / framesPerSecond);
}

}  // namespace zv
