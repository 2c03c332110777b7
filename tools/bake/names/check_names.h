#pragma once

#include <filesystem>

#include "platform/library.h"
#include "platform/sound.h"

namespace zv {

// Finds every "name"_art, "name"_sound, 148_balloon and 2_info in the folder's C++. Throws, with the file
// and line of each, if any has no picture, sound or words.
void checkNames(const std::filesystem::path& code, const Library& library, const Bank& sounds);

}  // namespace zv
