#include "lands/techville/beam.h"

namespace zv {

void BeamScene::afterStep() {
  const Clip* item = carriedHere();
  const bool onPad = (dood.boxMeets(Pad) && touching(dood, Pad)) || (item && touching(*item, Pad));
  beam = beam || (armed && onPad);
  armed = armed || !onPad;
}

void BeamScene::afterWalk() {
  if (!beam || gone()) return;
  play("techzap"_sound);
  leaveTo(way_.to, way_.entry);
}

}  // namespace zv
