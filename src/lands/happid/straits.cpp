/*
 * Moves a boat by its helmsman's step and then by the currents it touches, with land stopping
 * both.
 */
#include "lands/happid/straits.h"

#include "shell/scene.h"

namespace zv {
namespace {

// A boat goes at half a walker's speed, and a current is exactly as strong.
constexpr double boatShare = 0.5;
constexpr double drift = 4;

}  // namespace

Straits::Straits(const Display& display)
    : house(display, "happy5house"_art, chartOrigin),
      land_(display, "happy5obj"_art),
      currents_{{{display, "happy5d"_art, chartOrigin}, {0, drift}},
                {{display, "happy5u"_art, chartOrigin}, {0, -drift}},
                {{display, "happy5l"_art, chartOrigin}, {-drift, 0}},
                {{display, "happy5r"_art, chartOrigin}, {drift, 0}}} {
  for (Current& current : currents_) add(current.zone);
  add(land_);
  add(house);
}

void Straits::sail(Node& boat, Point step) const {
  const Point start = boat.position();
  boat.moveBy(step * boatShare);
  if (touching(boat, land_)) boat.moveTo(start);

  for (const Current& current : currents_) {
    if (!touching(boat, current.zone)) continue;
    boat.moveBy(current.push);
    if (!touching(boat, land_)) continue;
    // Only the pushed axis is undone, but back to where the frame began, so steering on that axis
    // is lost too: from x 100, steered to 104 and pushed to 108 into land, the boat returns to 100
    // and keeps its y.
    boat.moveTo(current.push.x != 0 ? Point{start.x, boat.y} : Point{boat.x, start.y});
  }
}

}  // namespace zv
