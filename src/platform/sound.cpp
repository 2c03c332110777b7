#include "platform/sound.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/data_error.h"
#include "platform/data_files.h"

namespace zv {
namespace {

void requireSize(const DataFiles& data, const std::filesystem::path& file, std::uintmax_t bytes) {
  const std::optional<std::uintmax_t> size = data.size(file);
  if (!size) throw DataError(file.string(), "is missing");
  if (*size != bytes) throw DataError(file.string(), "is damaged");
}

}  // namespace

const Sound& Bank::sound(std::string_view name) const {
  const auto found = std::ranges::lower_bound(sounds, name, std::less<>(), &Sound::name);
  if (found == sounds.end() || found->name != name) {
    throw DataError(index.string(), "has no sound \"" + std::string(name) + "\"");
  }
  return *found;
}

Bank readSoundIndex(const DataFiles& data, std::string_view index) {
  const std::filesystem::path& dataFolder = data.folder();
  Bank bank{.index = dataFolder / index};
  std::ifstream stream(bank.index);
  if (!stream) throw DataError(bank.index.string(), "is missing");
  try {
    const auto entries = nlohmann::json::parse(stream).get<std::map<std::string, nlohmann::json>>();
    for (const auto& [name, entry] : entries) {
      const Sound sound{name, dataFolder / entry.at("file").get<std::string>(), entry.at("samples")};
      if (sound.samples <= 0) throw DataError(bank.index.string(), "is damaged");
      requireSize(data, sound.file, entry.at("bytes"));
      bank.sounds.push_back(sound);
    }
  } catch (const nlohmann::json::exception&) {
    throw DataError(bank.index.string(), "is damaged");
  }
  return bank;
}

}  // namespace zv
