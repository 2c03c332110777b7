#pragma once

#include "look/request.h"
#include "platform/library.h"

namespace zv {

// The picked frames side by side, each symbol under its name, size and bounds.
void saveContactSheet(const Library& library, const Request& request);

// The picks stacked on the play area, the first at the bottom, and the walls over them.
void saveComposition(const Library& library, const Request& request);

}  // namespace zv
