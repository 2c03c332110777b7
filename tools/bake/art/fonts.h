#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace zv {

// The game's two fonts and their licences: each one's name in the data, and where it comes from.
std::map<std::string, std::filesystem::path> fontFiles();

// Hides every other font of the machine from this program, so lettering comes out alike everywhere.
void useOnlyGameFonts();

}  // namespace zv
