#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/geometry.h"
#include "platform/symbol.h"

namespace zv {

class Node;

// How something is drawn, with all its ancestors taken into account.
struct Pose {
  Matrix matrix;  // from its own points to the play area's
  double alpha = 1;
  std::optional<Colour> tint;  // one flat colour in place of its own
};

// What the display tree is drawn with. Calls come from the bottom of the tree to the top.
class Painter {
 public:
  virtual ~Painter() = default;

  // `playing` holds all the frames of the animation that `frame` is shown in, while it plays: the ones to be
  // shown next are worth keeping at hand.
  virtual void picture(const Frame& frame, const Pose& pose, std::span<const Frame> playing) = 0;
  // Wraps at the box's width, starting at its top.
  virtual void text(const std::string& text, const TextStyle& style, const Rect& box, const Pose& pose) = 0;
  // What is drawn between these two shows only where `mask` covers it.
  virtual void beginMasked(const Node& mask) = 0;
  virtual void endMasked(const Node& mask) = 0;
};

}  // namespace zv
