#pragma once

#include <string>

#include "bake/art/words.h"

namespace zv {

// The entry's words as SVG, wrapped into the slot's box. Throws SourceError if they do not fit.
std::string typeset(const Entry& entry, const Element& slot);

// Its words without their marks.
std::string plainWords(const Entry& entry);

}  // namespace zv
