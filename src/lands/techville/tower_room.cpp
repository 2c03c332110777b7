#include "lands/techville/tower_room.h"

namespace zv {

void TowerRoom::addLiftDoor() {
  addExit(
      {.zone = {-farOut, -farOut, 96, farOut}, .to = SceneId::Elevator, .entry = intoLift, .before = [this] {
         world.fromfloor = floor_;
       }});
}

void tech4::sceneset() {
  show("tech4bg"_art);
  addWalls("tech4obj"_art);
  // The reception's lights, on its chip.
  show("techled"_art, {690, 230});
  show("techled"_art, {714, 230}).gotoAndPlay(9);
  addPlayer();
  addCharacter(Tech, {{.balloon = 287_balloon}});
  addForeground("tech4up"_art);

  setDig({.spot = {456, 544}, .landing = {472, 552}, .push = Direction::Up});
  addExit({.zone = below(552), .to = SceneId::Tech2, .entry = {264, 472}});
  addLiftDoor();
}

void tech6::sceneset() {
  show("tech6bg"_art);
  addWalls("tech6obj"_art);
  // The rug is a board too, and its lights blink.
  for (const Point led : {Point{460, 340}, {780, 340}, {560, 490}, {700, 490}}) {
    show("techled"_art, led).gotoAndPlay(1 + static_cast<int>(led.x) % 24);
  }
  addPlayer();
  Tech.scaleX = -1;
  addCharacter(Tech, {{.balloon = 299_balloon}});
  addForeground("tech6up"_art);

  setDig({.spot = {80, 296}, .landing = {96, 304}, .push = Direction::Right});
  addLiftDoor();
}

}  // namespace zv
