#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/symbol.h"

namespace zv {

// The game's two fonts and their licences: each one's name in the data, and where it comes from.
std::map<std::string, std::filesystem::path> fontFiles();

// Hides every other font of the machine from this program, so lettering comes out alike everywhere.
void useOnlyGameFonts();

// How wide the text is at size 1. Nothing if the font lacks one of its letters.
std::optional<double> textWidth(std::string_view text, Font font);

}  // namespace zv
