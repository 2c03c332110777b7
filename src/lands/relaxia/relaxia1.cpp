#include "lands/relaxia/relaxia1.h"

#include <algorithm>
#include <utility>

namespace zv {
namespace {

constexpr double junkLine = 480;  // x of every falling piece
constexpr double junkStart = -256;
constexpr double junkGone = 360;  // below this y the basket has it
constexpr double junkSpeed = 8;

}  // namespace

void relaxia1::sceneset() {
  world.addOracleHint(Land::Relaxia);
  Clip& ground = show("relaxia1bg"_art);
  for (auto piece = stuff.rbegin(); piece != stuff.rend(); ++piece) {
    piece->moveTo({junkLine, junkStart});
    piece->gotoAndStop(1);
    add(*piece);
  }
  chooseJunk();
  addWalls("relaxia1obj"_art);
  show("relaxia1swirl"_art, {480, 28});
  show("relaxia1feather"_art, {448, 80});
  addRelaxians();
  addPlayer();
  // He comes out of the pit's mouth behind the ceiling, and the junk falls past in front of him.
  addAbove(dood, ground);
  show("relaxiabubbles"_art, {96, 540});
  addForeground("relaxia1up"_art);
  addPuffs();

  setDig({.spot = {864, 296}, .landing = {880, 304}, .push = Direction::Left});
  addExit({.zone = rightEdge(240, 440), .to = SceneId::Relaxia2, .entry = {80, 320}});
  if (downtrig) {
    frozen = true;
    Input.allowsMenu = false;
    Input.allowsDrop = false;  // where it fell from it could lie in the ceiling, out of reach
  }
}

void relaxia1::addRelaxians() {
  const auto won = [this] { return world.wonrelaxsong; };
  const auto notWon = [this] { return !world.wonrelaxsong; };
  Relaxian.scaleX = -1;
  addCharacter(Relaxian, {{.balloon = 331_balloon, .when = won}, {.balloon = 327_balloon, .when = notWon}});
  addCharacter(Relaxian2, {{.balloon = 328_balloon}});
}

void relaxia1::beforeWalk() {
  if (downtrig && !world.menudown) fall();
}

void relaxia1::fall() {
  if (!std::exchange(falldown, true)) play("rfall"_sound);
  // From any height: one that is no whole number of steps above the pillow lands on it all the same.
  placePlayer({dood.x, std::min(dood.y + fallSpeed, landed)});
  if (dood.y >= landed) land();
}

// Only a fall reaches the bottom of the pit, so only a fall completes its quest, however he first came here.
void relaxia1::land() {
  downtrig = false;
  frozen = false;
  Input.allowsMenu = true;
  Input.allowsDrop = true;
  world.completeQuest(QuestId::ReachPitBottom);
  unlockMinigame(MinigameId::BottomlessPit);
  items.clearOf(dood);
}

void relaxia1::dropJunk() {
  Clip& piece = stuff[stuffcount];
  piece.y += junkSpeed;
  piece.rotation += stuffrotation;
  if (piece.y <= junkGone) return;
  piece.y = -(random.uniform() * 128) - 512;
  chooseJunk();
}

void relaxia1::chooseJunk() {
  stuffcount = random.below(static_cast<int>(stuff.size()));
  stuffrotation = random.below(10);
}

}  // namespace zv
