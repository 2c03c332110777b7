#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/recording.h"

namespace zv {

// The effects of an .fx file.
std::vector<Recording> planEffects(const std::string& file, std::string_view text);

}  // namespace zv
