/*
 * Turns a heading in degrees into motion on a screen whose y grows downward, and reflects it off
 * mirrors.
 */
#include "lands/numerica/particle.h"

#include <cmath>
#include <numbers>

namespace zv {

double normalizedHeading(double heading) {
  while (heading > 360) heading -= 360;
  while (heading < 0) heading += 360;
  return heading;
}

double reflectedHeading(double heading, double mirror) {
  // Heading 90 on a face at 315 gives 720, brought down to 360, which stays 360.
  return normalizedHeading(2 * mirror + 180 - heading);
}

void Particle::step() {
  const double radians = degree * std::numbers::pi / 180;
  velocity = {con * std::cos(radians), -con * std::sin(radians)};
  dot.moveBy(velocity);
}

void Particle::relaunch(Point launch) {
  dot.moveTo(launch);
  degree = 90;
}

}  // namespace zv
