#include "lands/feard/corridor_player.h"

#include <cmath>

#include "drive/thumb.h"
#include "lands/feard/light.h"

namespace zv {

std::vector<Sweeper> SweeperWatch::look(Point figure, const std::vector<Point>& skeletons) {
  std::vector<Sweeper> seen;
  const Point lamp = figure + flashlightHeld;
  for (std::size_t which = 0; which < skeletons.size(); ++which) {
    const Point now = skeletons[which];
    const bool lit = std::hypot(now.x - lamp.x, now.y - lamp.y) < CorridorRun::seenWithin;
    if (lit) seen.push_back({now, which < last_.size() ? now.y - last_[which].y : 0});
  }
  last_ = skeletons;
  return seen;
}

// With the pad, the thumb slides toward where the finger would have held.
void runTheCorridor(Player& player) {
  const CorridorRun plan(0);
  const SceneId corridor = player.world().scene;
  const int switches = player.switches();
  SweeperWatch watch;
  Thumb thumb(player);
  bool pressed = false;
  while (player.switches() == switches && player.balloon() == 0) {
    std::vector<Point> skeletons;
    for (const Clip* skeleton : player.findAll("skelly"_art)) skeletons.push_back(skeleton->position());
    const std::optional<Point> aim =
        plan.aim(corridor, player.place(), watch.look(player.place(), skeletons));
    if (player.world().dpadcontrol) {
      aim ? thumb.steer(player.place(), *aim - player.place()) : thumb.lift();
      player.frames();
      continue;
    }
    if (!aim && std::exchange(pressed, false)) player.release();
    if (aim && !std::exchange(pressed, true)) player.press(*aim);
    if (aim) player.move(*aim);
    player.frames();
  }
  if (pressed) player.release();
}

}  // namespace zv
