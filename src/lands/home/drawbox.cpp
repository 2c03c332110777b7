/*
 * Gives the box machine its two sets of rules. The base class runs the play and calls
 * levelCleared, boxLost and exitPressed; the story game answers by opening latches and leaving the
 * scene, the replay by raising the round and ending through its Replay.
 */
#include "lands/home/drawbox.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// clang-format off
constexpr BoxLauncher::WallPlan storyWalls[] = {
    {1, "redwall1"_art,   {336, 16},    2},
    {1, "redwall2"_art,   {632, -152}, -2},
    {2, "greenwall1"_art, {256, 72},    2},
    {2, "greenwall2"_art, {480, -152}, -2},
    {2, "greenwall3"_art, {696, -152}, -4},
    {3, "bluewall1"_art,  {256, 72},   -2},
    {3, "bluewall2"_art,  {408, 72},   -2},
    {3, "bluewall2"_art,  {560, -152},  4},
    {3, "bluewall1"_art,  {696, 72},    4},
};

// No wall here starts faster than 3, which leaves room for the speed gained after each cleared
// level.
constexpr BoxLauncher::WallPlan replayWalls[] = {
    {1, "redwall1"_art,   {336, 16},    1},
    {1, "redwall2"_art,   {632, -152}, -2},
    {2, "greenwall1"_art, {256, 72},    1},
    {2, "greenwall2"_art, {480, -152},  2},
    {2, "greenwall3"_art, {696, -152}, -3},
    {3, "bluewall1"_art,  {256, 72},   -1},
    {3, "bluewall3"_art,  {408, -152},  1},
    {3, "bluewall2"_art,  {560, -152},  2},
    {3, "bluewall1"_art,  {696, 72},    2},
};
// clang-format on

constexpr double topWallSpeed = 6;

}  // namespace

void drawbox::sceneset() {
  constexpr BalloonId howToPlay = 433_balloon;
  addMachine(storyWalls);
  balloons.say(howToPlay);
}

// A result that falls in the same frame as the exit still gets its balloon.
void drawbox::updateScene() {
  runMachine();
  if (exit && !balloons.open()) leave();
}

void drawbox::levelCleared() {
  constexpr BalloonId delivered = 435_balloon;
  // Levels count from 1 and latches from 0, so clearing level 1 opens latches[0].
  latches[level - 1]->gotoAndStop(2);
  if (level < levelCount) return beginLevel(level + 1);
  shutDown();
  world.wonbox = true;
  play("boxwin"_sound);
  balloons.say(delivered, [this] { leave(); });
}

// wonbox is left as it was, so a lost box records nothing.
void drawbox::boxLost() {
  constexpr BalloonId returnedToSender = 434_balloon;
  play("boxlose"_sound);
  balloons.say(returnedToSender, [this] { leave(); });
}

// Only notes the wish to go; updateScene leaves once the machine has run its frame and no balloon
// is open.
void drawbox::exitPressed() {
  exit = true;
  play("closespeech"_sound);
}

void drawbox::leave() { leaveTo(SceneId::Oracle, entry); }

void mdrawbox::sceneset() {
  constexpr BalloonId howToPlay = 450_balloon;
  addMachine(replayWalls);
  replay.begin();
  balloons.say(howToPlay, [this] {
    showRound();
    play("latchopen"_sound);
  });
}

void mdrawbox::turnWall(Wall& wall) {
  // A faster wall can overshoot its limit. Putting it back inside before the turn keeps the
  // overshoot from growing with the speed.
  wall.clip->y = std::clamp(wall.clip->y, highest, lowest);
  BoxLauncher::turnWall(wall);
}

void mdrawbox::levelCleared() {
  // Must come before beginLevel, while level still names the one just cleared. copysign keeps the
  // direction: -3 becomes -4, 5 becomes 6, and 6 stays.
  for (Wall& wall : walls) {
    if (wall.level == level && std::abs(wall.speed) < topWallSpeed)
      wall.speed += std::copysign(1, wall.speed);
  }
  // Wraps round: 1 gives 2, 2 gives 3, and 3 % 3 + 1 gives 1.
  beginLevel(level % levelCount + 1);
  ++round;
  if (!replay.over()) showRound();
}

void mdrawbox::boxLost() {
  // Once the replay is over, a further loss neither plays the sound nor reports the round again.
  if (!replay.over()) replay.gameOver(play("boxlose"_sound), round);
}

void mdrawbox::exitPressed() {
  if (!replay.over()) replay.gameOver(play("buttonclick"_sound), round);
}

void mdrawbox::showRound() { replay.show("ROUND = " + std::to_string(round)); }

}  // namespace zv
