#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Every baked file with its size and the lands that show or play it. A host that fetches the data as it
// is needed reads from it what to bring first and what next. Each bake lists its own files.
namespace manifest {

inline constexpr std::string_view ofArt = "art/manifest.txt";
inline constexpr std::string_view ofSounds = "sounds/manifest.txt";
inline constexpr std::array files = {ofArt, ofSounds};
// Beside each manifest, the files of its group `start` one after another in its order, which come in one
// download and not in a thousand.
inline constexpr std::string_view packOfArt = "art/start.pack";
inline constexpr std::string_view packOfSounds = "sounds/start.pack";
inline constexpr std::array packs = {packOfArt, packOfSounds};
// The indexes, symbols and fonts: all that the game reads before it draws or sounds anything.
inline constexpr std::string_view start = "start";

}  // namespace manifest

struct ManifestEntry {
  std::string file;  // as named under the data folder
  std::uintmax_t size = 0;
  std::vector<std::string> groups;  // a land's folder under art/, words/ or audio/, or `manifest::start`
  bool operator==(const ManifestEntry&) const = default;
};

std::string writeManifest(const std::vector<ManifestEntry>& entries);
// The pack of the entries of the group `start`, whose files are read from the data folder.
std::string packOf(const std::vector<ManifestEntry>& entries, const std::filesystem::path& dataFolder);
// Throws DataError, naming `file`, unless the text is what `writeManifest` gave.
std::vector<ManifestEntry> readManifest(std::string_view text, std::string_view file);

}  // namespace zv
