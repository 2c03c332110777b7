#include "lands/relaxia/mud_rubbing.h"

#include <algorithm>
#include <string>

namespace zv {

Rect MudRubbing::rubbedSquare(Point pointer) {
  // Truncated toward zero, as a pointer just off the left or top edge still rubs the first cell.
  const double cellX = cell * static_cast<double>(static_cast<int>(pointer.x / cell));
  const double cellY = cell * static_cast<double>(static_cast<int>(pointer.y / cell));
  return {cellX - reach, cellY - reach, cellX + reach, cellY + reach};
}

void MudRubbing::setBath(Node& thing) {
  add(Mudcopy);
  add(Mudbg);
  add(thing);
  add(Mudlayer);
  hold(touched.subscribe([this](Point point) { stroke(point); }));
  vacsound = playWhileHere("vac"_sound, 999);
  vacsound.setVolume(0);
}

void MudRubbing::addGauge() {
  add(Mudbat);
  showCharge();
}

void MudRubbing::stroke(Point) {
  if (pressRubs()) held = true;
  if (!rubbing() || gametime <= 0) return;
  vacon = true;
  tracking = true;
}

void MudRubbing::onMove(Point) {
  if (tracking) held = true;
}

void MudRubbing::onRelease(Point) {
  tracking = false;
  held = false;
  hushVacuum();
}

void MudRubbing::hushVacuum() {
  vacsound.setVolume(0);
  vacon = false;
}

bool MudRubbing::rubFrame(const Node& thing) {
  if (vacon) vacsound.setVolume(1);
  if (rubbing() && gametime > 0 && held) {
    Mudlayer.erase(rubbedSquare(display.pointer()));
    gametime -= rubCost;
  }
  gametime = std::max(gametime, 0);
  held = false;
  showCharge();
  return uncovered(thing);
}

void MudRubbing::showCharge() { Mudbat.field("batlevel").text = "Battery:" + std::to_string(gametime); }

}  // namespace zv
