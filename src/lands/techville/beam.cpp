#include "lands/techville/beam.h"

namespace zv {

void BeamScene::afterStep() {
  const Clip* item = carriedHere();
  beam = beam || (dood.boxMeets(Pad) && touching(dood, Pad)) || (item && touching(*item, Pad));
}

void BeamScene::afterWalk() {
  if (!beam || gone()) return;
  play("techzap"_sound);
  leaveTo(way_.to, way_.entry);
}

}  // namespace zv
