#pragma once

#include <vector>

#include "platform/node.h"

namespace zv {

// The whole points of the play area that `node` covers inside `within`, as boxes that do not overlap.
std::vector<Rect> coveredBoxes(const Node& node, const Rect& within);

}  // namespace zv
