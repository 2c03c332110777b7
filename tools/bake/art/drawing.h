#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/art/element.h"
#include "platform/geometry.h"
#include "platform/symbol.h"

namespace zv {

// One frame as plain SVG that refers to nothing outside itself.
struct Drawing {
  std::string svg;  // what goes inside <svg>; empty when there is nothing to draw
  std::optional<Rect> crop;
};

struct FramePlan {
  Drawing drawing;
  std::vector<FieldSlot> fields;
  std::string words;
  std::string group;  // the land of its source, whose data a host may fetch together
};

// A symbol ready to be drawn.
struct SymbolPlan {
  std::string name;
  Element source;
  std::vector<FramePlan> frames;
};

}  // namespace zv
