#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Small files that must survive a kill, a power cut or a full disk. Nothing here throws.

// True only when the file is known not to exist, which is not the same as being out of reach.
bool isAbsent(const std::filesystem::path& file);

std::optional<std::string> readWhole(const std::filesystem::path& file);

// Leaves the file with either its old contents or the new ones. Makes the folder when it is missing.
[[nodiscard]] bool replaceWhole(const std::filesystem::path& file, std::string_view contents);

// Renames the file to the first free name of "FILE.unreadable-1", "FILE.unreadable-2" and so on.
[[nodiscard]] bool setAside(const std::filesystem::path& file);

}  // namespace zv
