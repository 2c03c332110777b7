/*
 * Tests the pad after a step but leaves only after the walk, so a departure already under way wins
 * over the beam.
 */
#include "lands/techville/beam.h"

#include <algorithm>

namespace zv {

// The pad is a way out that no exit shows.
std::vector<SceneId> BeamScene::leadsTo() const {
  std::vector<SceneId> scenes = WalkScene::leadsTo();
  if (std::ranges::find(scenes, way_.to) == scenes.end()) scenes.push_back(way_.to);
  return scenes;
}

void BeamScene::afterStep() {
  const Clip* item = carriedHere();
  const bool onPad = (dood.boxMeets(Pad) && touching(dood, Pad)) || (item && touching(*item, Pad));
  // Once set it stays set, even if a later step leaves the pad.
  beam = beam || (armed && onPad);
  armed = armed || !onPad;
}

void BeamScene::afterWalk() {
  if (!beam || gone()) return;
  play("techzap"_sound);
  leaveTo(way_.to, way_.entry);
}

}  // namespace zv
