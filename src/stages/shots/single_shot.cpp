/*
 * Flies one clip through a launch, leaving subclasses to say how it moves and when it is over.
 */
#include "stages/shots/single_shot.h"

namespace zv {

SingleShot::SingleShot(FiringRange& battle, const Flight& flight)
    : Shot(battle), clip(battle.screen(), flight.art), flight_(flight) {
  addHidden(clip);
}

void SingleShot::restart() {
  start(clip, range.muzzle() + flight_.offset);
  spent = false;
}

void SingleShot::fly() {
  if (deadly && !over()) move();
  // The move may have carried the clip past its end, so over is asked again. A spent shot stays in
  // view for the frame of its strike and goes here in the next.
  if (spent || over()) finish();
}

void SingleShot::strike() {
  const Clip* obstacle = blockerOf(clip);
  if (obstacle) {
    deflect(puffOn(*obstacle));
  } else if (touchesGem(clip)) {
    obstacle = &range.gem();
    score(puffOn(*obstacle));
  } else {
    return;
  }
  spent = true;
  deadly = false;
  struck(*obstacle);
}

void SingleShot::finish() {
  end(clip);
  deadly = false;
}

}  // namespace zv
