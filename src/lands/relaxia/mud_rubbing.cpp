/*
 * Turns pointer events into rubs and tests what they lay bare. Press, move and release only set
 * flags; `rubFrame`, called by the derived scene each playing frame, spends them on erasing mud
 * and draining charge, then asks `uncovered` whether the thing is found. That test compares the
 * mud left with the thing's drawn shapes, cell by cell.
 */
#include "lands/relaxia/mud_rubbing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zv {

Rect MudRubbing::rubbedSquare(Point pointer) {
  // Truncated toward zero, as a pointer just off the left or top edge still rubs the first cell.
  const double cellX = cell * static_cast<double>(static_cast<int>(pointer.x / cell));
  const double cellY = cell * static_cast<double>(static_cast<int>(pointer.y / cell));
  // A pointer at x 100 lies in the cell that starts at 96, so the square runs from 72 to 120.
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
  if (pressRubs() && !balloons.open()) held = true;
  // A press made while rubbing is not allowed starts no stroke, so its later moves rub nothing
  // either.
  if (!rubbing() || gametime <= 0) return;
  vacon = true;
  tracking = true;
}

void MudRubbing::onMove(Point) {
  if (tracking) held = true;
}

void MudRubbing::onRelease(Point) {
  tracking = false;
  // Drops a rub still waiting for its frame, so a press and release between two frames takes no
  // mud.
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
  // An odd charge, such as 245, falls from 1 to -1 on its last rub.
  gametime = std::max(gametime, 0);
  // Cleared each frame, so several moves between two frames cost one rub, and a finger at rest
  // costs nothing.
  held = false;
  showCharge();
  return uncovered(thing);
}

namespace {

// Where a node draws, as its shapes and the way from the play area into each: found once for a frame's test,
// which asks it of every point of the thing.
class Outline {
 public:
  explicit Outline(const Node& node) {
    node.anyShape(node.worldMatrix(), [this](const Node::Shape& shape, const Matrix& placed) {
      // The inverse is kept because `covers` is asked about play-area points, while each shape
      // tests points in its own space.
      shapes_.push_back({shape, placed.inverse()});
      return false;
    });
  }

  bool covers(Point point) const {
    return std::ranges::any_of(
        shapes_, [point](const Placed& placed) { return placed.shape.covers(placed.fromPlayArea(point)); });
  }

 private:
  struct Placed {
    Node::Shape shape;
    Matrix fromPlayArea;
  };
  std::vector<Placed> shapes_;
};

bool hidesInCell(const Bitmap& mud, const Outline& thing, Point corner) {
  constexpr int side = MudRubbing::cell;
  int hidden = 0;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const Point point = corner + Point{column + 0.5, row + 0.5};
      if (mud.leftAt(point) && thing.covers(point) && ++hidden == MudRubbing::seenInACell) return true;
    }
  }
  return false;
}

}  // namespace

bool MudRubbing::uncovered(const Node& thing) const {
  if (!touching(Mudlayer, thing)) return true;
  const Outline outline(thing);
  const Rect near = thing.bounds();
  // Rubbed squares also have their edges on multiples of 8, so one rub takes a cell whole or
  // leaves it alone.
  const auto gridLine = [](double point) { return cell * std::floor(point / cell); };
  for (double top = gridLine(near.top); top < near.bottom; top += cell) {
    for (double left = gridLine(near.left); left < near.right; left += cell) {
      if (hidesInCell(Mudlayer, outline, {left, top})) return false;
    }
  }
  return true;
}

void MudRubbing::showCharge() { Mudbat.field("batlevel").text = "Battery:" + std::to_string(gametime); }

}  // namespace zv
