#include "lands/techville/tech6.h"

namespace zv {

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
