#include "platform/sound.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/data_error.h"

namespace zv {
namespace {

void requireSize(const std::filesystem::path& file, std::uintmax_t bytes) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(file, failure);
  if (failure) throw DataError(file.string(), "is missing");
  if (size != bytes) throw DataError(file.string(), "is damaged");
}

}  // namespace

const Sound& Bank::sound(std::string_view name) const {
  const auto found = std::ranges::lower_bound(sounds, name, std::less<>(), &Sound::name);
  if (found == sounds.end() || found->name != name) {
    throw DataError(index.string(), "has no sound \"" + std::string(name) + "\"");
  }
  return *found;
}

Bank readSoundIndex(const std::filesystem::path& dataFolder, std::string_view index) {
  Bank bank{.index = dataFolder / index};
  std::ifstream stream(bank.index);
  if (!stream) throw DataError(bank.index.string(), "is missing");
  try {
    const auto entries = nlohmann::json::parse(stream).get<std::map<std::string, nlohmann::json>>();
    for (const auto& [name, entry] : entries) {
      const Sound sound{name, dataFolder / entry.at("file").get<std::string>(), entry.at("samples")};
      if (sound.samples <= 0) throw DataError(bank.index.string(), "is damaged");
      requireSize(sound.file, entry.at("bytes"));
      bank.sounds.push_back(sound);
    }
  } catch (const nlohmann::json::exception&) {
    throw DataError(bank.index.string(), "is damaged");
  }
  return bank;
}

}  // namespace zv
