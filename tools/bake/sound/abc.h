#pragma once

#include <vector>

#include "bake/sound/note.h"

namespace zv {

// One voice of ABC, read by abc2midi. The header is its M:, L: and K: lines. Whatever abc2midi
// complains of is a SourceError at the line it came from.
Phrase readAbc(const std::vector<SourceLine>& header, const std::vector<SourceLine>& voice);

}  // namespace zv
