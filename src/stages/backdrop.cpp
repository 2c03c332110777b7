/*
 * Stacks a floor and two sliding layers, and moves the layers by a fixed step per call.
 */
#include "stages/backdrop.h"

namespace zv {
namespace {

constexpr double floorY = 304;

void slide(Clip& layer, double speed, double repeat) {
  layer.x -= speed;
  // Both repeats are multiples of their speeds: 18 steps of 4 land exactly on -72, then x restarts
  // at 0.
  if (layer.x <= -repeat) layer.x = 0;
}

}  // namespace

Backdrop::Backdrop(const Display& display, const Art& art)
    : floor(display, art.floor, {0, floorY}),
      far_(display, art.far),
      near_(display, art.near, {0, art.nearY}) {
  add(floor);
  add(far_);
  add(near_);
}

void Backdrop::scroll() {
  slide(far_, /*speed=*/2, /*repeat=*/280);
  slide(near_, /*speed=*/4, /*repeat=*/72);
}

}  // namespace zv
