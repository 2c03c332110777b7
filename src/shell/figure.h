#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/clip.h"
#include "platform/pixel_perfect.h"

namespace zv {

// The player's figure, wherever he is steered.
class Figure : public Clip {
 public:
  Figure(const Display& display, Point place) : Clip(display, "guy"_art, place) { gotoAndStop(1); }

  // Faces the way of the step, and walks or stands.
  void animate(Point step) {
    if (step.x != 0) scaleX = std::abs(scaleX) * (step.x < 0 ? -1 : 1);
    step == Point{} ? gotoAndStop(1) : play();
  }
};

// His faint outline, which shows through whatever he walks behind.
class Silhouette : public Clip {
 public:
  static constexpr double guyshadowalpha = 0.4;

  explicit Silhouette(const Display& display) : Clip(display, "shadguy"_art) {
    alpha = guyshadowalpha;
    visible = false;
  }

  void follow(const Figure& figure, const Node& foreground) {
    const Node* const layers[] = {&foreground};
    follow(figure, layers);
  }

  // Shows him wherever any of the layers in front of him covers him.
  void follow(const Figure& figure, std::span<const Node* const> foregrounds) {
    visible = std::ranges::any_of(foregrounds,
                                  [&](const Node* layer) { return PixelPerfect::test(figure, *layer); });
    moveTo(figure.position());
    scaleX = figure.scaleX;
    gotoAndStop(figure.currentFrame());
  }
};

// Which part of a step is taken, and tested, first. Across first lets him slide along a wall while walking
// sideways; up or down first suits a room of rows, where he should keep to his row until he has left it.
enum class AxisOrder { AcrossFirst, UpDownFirst };

// Moves a node one axis at a time, so that it slides along walls. `blocked(part)` is asked after each
// axis, even one that does not move, and takes that part of the step back.
template <class Blocked>
void stepByAxis(Node& node, Point step, const Blocked& blocked, AxisOrder order = AxisOrder::AcrossFirst) {
  const Point start = node.position();
  const auto across = [&] {
    node.x += step.x;
    if (blocked(Point{step.x, 0})) node.x = start.x;
  };
  const auto upOrDown = [&] {
    node.y += step.y;
    if (blocked(Point{0, step.y})) node.y = start.y;
  };
  if (order == AxisOrder::UpDownFirst) upOrDown();
  across();
  if (order == AxisOrder::AcrossFirst) upOrDown();
}

}  // namespace zv
