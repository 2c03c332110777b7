#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Throws SourceError when the file cannot be read.
std::string readFile(const std::filesystem::path& file);

// Writes aside and renames, so no reader ever sees half a file. Makes the folders it needs.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
void writeIfChanged(const std::filesystem::path& file, std::string_view bytes);

// The files with that extension (".svg") in the folder and its subfolders, in order; none if there is no
// such folder. Throws SourceError when two differ by case alone, which not every file system can hold.
std::vector<std::filesystem::path> findSources(const std::filesystem::path& folder,
                                               std::string_view extension);

// The land that a source belongs to: the folder under art/, words/ or audio/ that holds it.
std::string groupOf(const std::filesystem::path& source);

// Removes every file in the folder and its subfolders but those to keep, given relative to it.
void removeAllBut(const std::filesystem::path& folder, const std::set<std::string>& keep);

}  // namespace zv
