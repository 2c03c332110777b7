#include "lands/relaxia/cloud_scene.h"

#include <optional>

namespace zv {
namespace {

// Which way a puff is driven on one axis by a player this far beyond it, if he is within reach on it. The
// reach is closed on the puff's left and top and open on its right and bottom, so the two halves never meet.
std::optional<double> driven(double beyond) {
  if (beyond >= 0 && beyond < CloudScene::reach) return -CloudScene::nudge;
  if (beyond >= -CloudScene::reach && beyond < 0) return CloudScene::nudge;
  return std::nullopt;
}

double slowed(double speed) {
  if (speed > 0) return speed - CloudScene::nudge;
  if (speed < 0) return speed + CloudScene::nudge;
  return 0;
}

}  // namespace

void CloudScene::addPuffs() {
  for (int made = 0; made < puffCount; ++made) {
    const double x = random.uniform() * 930;
    const double y = random.uniform() * 610;
    add(puffstore.emplace_back(display, Point{x, y}).clip);
  }
  // Shadows lie on the ground wherever a foreground shows them, and a puff passing over it passes over them.
  add(items.shadows);
}

// The newest first, as the sound of the last one disturbed is the one that the effects channel keeps.
void CloudScene::driftPuffs() {
  for (auto puff = puffstore.rbegin(); puff != puffstore.rend(); ++puff) drift(*puff);
}

void CloudScene::drift(Puff& puff) {
  puff.clip.x += puff.speed.x;
  puff.clip.y += puff.speed.y;
  const Point beyond = dood.position() - puff.clip.position();
  const std::optional<double> across = driven(beyond.x);
  const std::optional<double> down = driven(beyond.y);
  if (!across || !down) {
    puff.speed = {slowed(puff.speed.x), slowed(puff.speed.y)};
    return;
  }
  if (puff.speed == Point{}) play(world.wonrelaxsong ? "subblesg"_sound : "subbles"_sound);
  puff.speed = puff.speed + Point{*across, *down};
}

}  // namespace zv
