#pragma once

#include <string>
#include <string_view>

#include "bake/art/element.h"

namespace zv {

// The frame that an element and all inside it show when its parent shows `outer`.
int localFrame(const Element& element, int outer);

bool isOn(const Element& element, int frame);

// What a <use> shows on that frame.
const Figure& poseAt(const Element& use, int frame);

// What an element's keys do to it on one frame.
struct Movement {
  std::string transform;  // as SVG; empty when it stands as drawn
  double opacity = 1;     // 0 also when it is scaled to nothing
};
Movement movementAt(const Element& element, int frame);

}  // namespace zv
