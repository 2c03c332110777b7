#include "lands/numerica/reflector_plan.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zv {

std::optional<double> shownAngle(std::string_view label, int pad) {
  const std::string prefix = "#" + std::to_string(pad) + " angle= ";
  if (!label.starts_with(prefix)) return std::nullopt;
  return std::stod(std::string(label.substr(prefix.size())));
}

PadTurn padTurn(double shown, double wanted) {
  const int steps = static_cast<int>(std::lround((wanted - shown) / turnPerFrame));
  return {steps >= 0 ? raiseButton : lowerButton, std::abs(steps)};
}

std::array<Point, 4> decimalsLayout(Point target) {
  constexpr double column = 176;     // the well's, on the grid
  constexpr double clear = 64;       // from the target, for a run that passes it
  constexpr double lowTarget = 280;  // below this, the first run passes under the target
  constexpr double besideIt = 96;    // of the second and third mirrors
  constexpr double rightmost = 864;
  const double across = std::min(target.x + besideIt, rightmost);
  const bool runUnder = target.y <= lowTarget;
  const double first = runUnder ? target.y + clear : target.y - 96;
  const double last = runUnder ? target.y + 144 : target.y + 72;
  return {{{column, first}, {across, first}, {across, last}, {target.x, last}}};
}

}  // namespace zv
