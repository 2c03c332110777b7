#include "lands/techville/beam.h"

namespace zv {

bool onPad(const WalkScene& scene, const Node& figure, const Node& pad) {
  if (figure.boxMeets(pad) && touching(figure, pad)) return true;
  const Clip* item = scene.carriedHere();
  return item && touching(*item, pad);
}

}  // namespace zv
