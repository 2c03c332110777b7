#include "lands/techville/tech5.h"

namespace zv {
namespace {

constexpr BalloonId asksForHd = 294_balloon;
constexpr BalloonId floorFiveOpen = 312_balloon;

}  // namespace

void tech5::sceneset() {
  show("tech5bg"_art);
  Techlord.scaleX = -1;
  const auto intoTheRoom = [this] { enterRoom(); };
  addCharacter(
      Techlord,
      {
          {.balloon = asksForHd,
           .when = [this] { return !world.wonhd; },
           .then = [this] { world.addQuest(QuestId::SolveHdRoom); },
           .afterClose = intoTheRoom},
          {.balloon = floorFiveOpen, .when = [this] { return world.wonhd; }, .afterClose = intoTheRoom},
      });
  addWalls("tech5obj"_art);
  addPlayer();
  // The front of the racks: he walks behind it, and it stops him as any wall does.
  addWalls("tech5spc"_art);
  if (!world.wonhd) add(Qmark);

  setDig({.spot = {80, 296}, .landing = {96, 304}, .push = Direction::Right});
  addLiftDoor();
}

// He goes in on the first step after the words are closed, where he stands.
void tech5::enterRoom() { leaveTo(SceneId::Hd, dood.position()); }

}  // namespace zv
