#include "lands/techville/tech1.h"

namespace zv {

void tech1::sceneset() {
  world.addOracleHint(Land::Techville);
  show("tech1bg"_art);
  // Data runs in along the road's two lanes, and the board's lights blink.
  show("techpulse"_art, {100, 292});
  show("techpulse"_art, {180, 348}).gotoAndPlay(13);
  for (const Point led : {Point{140, 250}, {300, 250}, {140, 392}, {360, 392}, {580, 392}, {840, 480}}) {
    show("techled"_art, led).gotoAndPlay(1 + static_cast<int>(led.x) % 24);
  }
  addWalls("tech1obj"_art);
  addPlayer();
  addCharacter(Tech, {{.balloon = 283_balloon}});
  add(Pad);

  setDig({.spot = {48, 296}, .landing = {64, 304}, .push = Direction::Right});
  // Back down Partopia's road: any point of the west edge that the walls leave open.
  addExit({.zone = {-farOut, -farOut, 80, farOut}, .to = SceneId::Part6, .entry = {880, 320}});
}

}  // namespace zv
