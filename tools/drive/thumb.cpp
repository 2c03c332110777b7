#include "drive/thumb.h"

#include "shell/steering.h"

namespace zv {
namespace {

constexpr double touchLead = 14;  // just outside the figure's dead box, so still on screen at the edges
constexpr double padLead = 60;

int sign(double value) { return (value > 0) - (value < 0); }

}  // namespace

void Thumb::steer(Point figure, Point direction) {
  const Point way{sign(direction.x), sign(direction.y)};
  if (way == Point{}) return lift();
  if (!pressedAt_) {
    // Across the screen from the figure, where the press cannot drop what he carries.
    pressedAt_ = {figure.x < playArea.centre().x ? 720 : 240, 400};
    session_.press(*pressedAt_);
  }
  session_.move(session_.world().dpadcontrol ? *pressedAt_ + way * padLead : figure + way * touchLead);
}

void Thumb::steerAsHeldAt(Point figure, Point goal) {
  steer(figure, stepTowards(goal - figure, Ways::Eight));
}

void Thumb::lift() {
  if (std::exchange(pressedAt_, std::nullopt)) session_.release();
}

}  // namespace zv
