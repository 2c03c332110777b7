/*
 * Puts a shell and its shadow on a layer, moves them north in step and takes both off; having a
 * parent is what counts as flying.
 */
#include "lands/numerica/shells.h"

namespace zv {
namespace {

void put(Node& layer, Clip& clip, const Node* under) {
  // A neighbour that is not on this layer cannot mark the place.
  if (under && under->parent() == &layer) {
    layer.addBelow(clip, *under);
  } else {
    layer.add(clip);
  }
}

}  // namespace

void Shell::launch(const Launch& launch) {
  Bombshadow.moveTo(launch.shadow);
  Bombani.moveTo(launch.shell);
  put(launch.layer, Bombshadow, launch.shadowUnder);
  put(launch.layer, Bombani, launch.shellUnder);
}

void Shell::fly(double rise, Point drift) {
  Bombani.moveBy(Point{0, -rise} + drift);
  Bombshadow.moveBy({0, -rise});
}

void Shell::land() {
  Bombani.removeFromParent();
  Bombshadow.removeFromParent();
}

}  // namespace zv
