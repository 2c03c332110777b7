/*
 * Lays out two fires and two figures, then moves both figures left each frame until `dood` is out
 * of sight and `startgame` is called.
 */
#include "shell/lscreen.h"

namespace zv {
namespace {

constexpr double outOfSightX = -208;  // six seconds from the start

}  // namespace

void lscreen::sceneset() {
  show("loading"_art, {-88, 0});
  show("fire"_art, {112, 440}).gotoAndPlay(10);
  show("fire"_art, {768, 440});
  add(G4);
  add(dood);
  dood.scaleX = -1;
}

void lscreen::updateScene() {
  if (dood.x <= outOfSightX) return world.startgame();
  dood.x -= 8;
  // `G4` starts 160 behind and gains 1 a frame, so it is still 16 behind after the 144 frames.
  G4.x -= 9;
}

}  // namespace zv
