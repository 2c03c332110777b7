#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Small files that must survive a kill, a power cut or a full disk. Nothing here throws.

// True only when the file is known not to exist, which is not the same as being out of reach.
bool isAbsent(const std::filesystem::path& file);

// Nothing unless it is a regular file, or a link to one, of at most `largestFile` bytes: a pipe or a device
// in its place must neither hang the game nor fill its memory.
std::optional<std::string> readWhole(const std::filesystem::path& file);
inline constexpr std::size_t largestFile = 4 << 20;  // a saved game takes a few KB

// Leaves the file with either its old contents or the new ones. Makes the folder when it is missing.
[[nodiscard]] bool replaceWhole(const std::filesystem::path& file, std::string_view contents);

// Renames the file to the first free name of "FILE.unreadable-1", "FILE.unreadable-2" and so on.
[[nodiscard]] bool setAside(const std::filesystem::path& file);

}  // namespace zv
