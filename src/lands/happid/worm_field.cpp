#include "lands/happid/worm_field.h"

#include "shell/steering.h"

namespace zv {
namespace {

constexpr double lanes[] = {64, 208, 352, 496};
constexpr double burrowX = 8;
// Only a figure this near to a lane can tread in it; lower down, the worms pass behind his head.
constexpr double bandAbove = 16, bandBelow = 24;
constexpr double knock = 16;

// Out of the lane, on the side that he was nearer to.
double knockedY(double lane, double before, double after) {
  if (before - walkingSpeed < lane) return before - knock;
  return after > lane ? before + knock : after;
}

}  // namespace

void WormField::advance() {
  if (wormdelay >= speedmax) {
    for (const double lane : lanes) hatch({playArea.right - stagger * random_.uniform(), lane});
    wormdelay = 0;
  }
  crawl();
  remove([](const Clip& worm) { return worm.x < burrowX; });
  ++wormdelay;
}

std::optional<Point> WormField::squish(const Node& dood, Point stepStart) {
  for (const double lane : lanes) {
    if (dood.y < lane - bandAbove || dood.y > lane + bandBelow) continue;
    if (burst([&](const Clip& worm) { return worm.y == lane && touching(dood, worm); }))
      return Point{stepStart.x, knockedY(lane, stepStart.y, dood.y)};
  }
  return std::nullopt;
}

}  // namespace zv
