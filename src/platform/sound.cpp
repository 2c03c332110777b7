#include "platform/sound.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/data_error.h"
#include "platform/data_files.h"
#include "platform/file_shelf.h"

namespace zv {

const Sound& Bank::sound(std::string_view name) const {
  const auto found = std::ranges::lower_bound(sounds, name, std::less<>(), &Sound::name);
  if (found == sounds.end() || found->name != name) {
    throw DataError(index.string(), "has no sound \"" + std::string(name) + "\"");
  }
  return *found;
}

namespace {

void requireSize(const DataFiles& data, const std::filesystem::path& file, std::uintmax_t bytes) {
  const std::optional<std::uintmax_t> size = data.size(file);
  if (!size) throw DataError(file.string(), "is missing");
  if (*size != bytes) throw DataError(file.string(), "is damaged");
}

// An index as it was written: its sounds, in order of name, and the size of each one's file.
struct Listed {
  Bank bank;
  std::vector<std::uintmax_t> bytes;
};

Listed readListed(const std::filesystem::path& dataFolder, const std::filesystem::path& index) {
  Listed listed{.bank{.index = index}};
  std::ifstream stream(index);
  if (!stream) throw DataError(index.string(), "is missing");
  try {
    const auto entries = nlohmann::json::parse(stream).get<std::map<std::string, nlohmann::json>>();
    for (const auto& [name, entry] : entries) {
      const Sound sound{name, dataFolder / entry.at("file").get<std::string>(), entry.at("samples")};
      if (sound.samples <= 0) throw DataError(index.string(), "is damaged");
      listed.bank.sounds.push_back(sound);
      listed.bytes.push_back(entry.at("bytes"));
    }
  } catch (const nlohmann::json::exception&) {
    throw DataError(index.string(), "is damaged");
  }
  return listed;
}

// Parsing an index takes longer than all else of a launch of the game; the tools and tests launch it often.
FileShelf<Listed>& indexes() {
  static FileShelf<Listed> shelf(16);
  return shelf;
}

}  // namespace

Bank readSoundIndex(const DataFiles& data, std::string_view index) {
  const std::filesystem::path file = data.folder() / index;
  const std::shared_ptr<const Listed> listed =
      indexes().get(file, [&] { return readListed(data.folder(), file); });
  for (std::size_t i = 0; i < listed->bytes.size(); ++i)
    requireSize(data, listed->bank.sounds[i].file, listed->bytes[i]);
  return listed->bank;
}

}  // namespace zv
