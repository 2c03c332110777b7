#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/recording.h"

namespace zv {

// All that an ABC file asks for: the tracks of a bank, or a theme and its variants.
std::vector<Recording> planMusic(const std::string& file, std::string_view text);

}  // namespace zv
