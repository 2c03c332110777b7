/*
 * Keeps worms and splashes in two lists: hatch puts a worm in, crawl moves it, and burst swaps it
 * for a splash that later crawls play to its end. The count of squished worms goes into the saved
 * game.
 */
#include "lands/happid/worms.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::string_view wormsquished = "wormsquished";

}  // namespace

// A worm is drawn heading north.
void Worms::hatch(Point place) {
  Clip& worm = wormstore.emplace_front(display_, "worm"_art, place);
  if (heading_ == Heading::West) {
    worm.rotation = -90;
    worm.scaleX = -1;
  }
  add(worm);
}

void Worms::crawl() {
  for (Clip& worm : wormstore) worm.moveBy(heading_ == Heading::West ? Point{-speed, 0} : Point{0, -speed});
  // Spent splashes go before the rest advance, so a splash's last frame stays up until the next
  // crawl.
  wormsplatstore.remove_if([](const Clip& splat) { return splat.currentFrame() == splat.totalFrames(); });
  for (Clip& splat : wormsplatstore) splat.gotoAndStop(splat.currentFrame() + 1);
}

bool Worms::burst(const Test& caught) {
  const auto worm = std::ranges::find_if(wormstore, caught);
  if (worm == wormstore.end()) return false;
  Clip& splat = wormsplatstore.emplace_back(display_, "wormsplat"_art, worm->position());
  splat.rotation = worm->rotation;
  splat.scaleX = worm->scaleX;
  splat.gotoAndStop(1);
  add(splat);
  // Erased last, because the splash takes its place and pose from the worm.
  wormstore.erase(worm);
  return true;
}

void startSquishCount(zelvane& world) {
  if (!world.SAVEGAME.has(wormsquished)) world.keep(wormsquished, 0);
}

void countSquish(zelvane& world) {
  world.keep(wormsquished, world.SAVEGAME.get<int>(wormsquished).value_or(0) + 1);
}

}  // namespace zv
