/*
 * Builds the lobby back to front: walls and lights before the player, the foreground after him,
 * then the dig spot, the street exit and the lift.
 */
#include "lands/techville/tech4.h"

namespace zv {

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

}  // namespace zv
