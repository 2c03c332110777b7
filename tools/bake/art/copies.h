#pragma once

#include <vector>

#include "bake/art/element.h"

namespace zv {

// Where an element's `data-at`, `data-grid` and `data-scatter` put its copies, in drawing order.
// Without any of them there is one copy, where it stands.
std::vector<Matrix> copiesOf(const Element& element);

}  // namespace zv
