#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/symbol.h"

namespace zv {

// Where the bake writes and the Library reads, under the data folder.
namespace artfiles {

inline constexpr const char* folder = "art";
// A line "name id" for each symbol.
inline constexpr const char* index = "index.txt";
// A line "file size" for each file that the game may come to need.
inline constexpr const char* inventory = "inventory.txt";
// The first and last lines of those two: a list from another version, or cut short, is noticed.
inline constexpr std::string_view listHead = "zelvane art 1\n";
inline constexpr std::string_view listFoot = "end\n";

inline std::string symbol(std::string_view id) { return "symbols/" + std::string(id) + ".bin"; }
inline std::string image(std::string_view id) { return "images/" + std::string(id) + ".webp"; }
inline std::string font(Font font) {
  return font == Font::gamefont ? "fonts/gamefont.otf" : "fonts/plain.otf";
}

}  // namespace artfiles

// A symbol with the pictures that its frames point to. Moving it keeps those pointers good; copying would
// not.
struct StoredSymbol {
  Symbol symbol;
  std::deque<Picture> pictures;
};

std::string encodeSymbol(const StoredSymbol& stored);
// Nothing if the bytes are not exactly what `encodeSymbol` gave.
std::optional<StoredSymbol> decodeSymbol(std::string_view bytes);

}  // namespace zv
