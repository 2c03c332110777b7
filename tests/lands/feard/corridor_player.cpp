/*
 * Each frame the loop reads where the skeletons stand, has the plan turn that into an aim, and
 * carries the aim out by pad or by touch. A scene switch or an open balloon ends it.
 */
#include "lands/feard/corridor_player.h"

#include "drive/thumb.h"

namespace zv {

// With the pad, the thumb slides toward where the finger would have held.
void runTheCorridor(Player& player) {
  // No lag: the skeletons are read in the same frame as the aim.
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
    // Losing the aim lifts the finger once, and the next aim presses afresh.
    if (!aim && std::exchange(pressed, false)) player.release();
    if (aim && !std::exchange(pressed, true)) player.press(*aim);
    if (aim) player.move(*aim);
    player.frames();
  }
  if (pressed) player.release();
}

}  // namespace zv
