#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_files.h"

namespace zv {

inline constexpr int samplesPerSecond = 48000;
inline constexpr int samplesPerFrame = 2000;

// A baked sound as the index describes it. The Audio that handed it out keeps it alive.
struct Sound {
  std::string name;
  std::filesystem::path file;
  int samples = 0;

  double length() const { return samples * 1000.0 / samplesPerSecond; }  // in milliseconds
};

// The sounds of one index, in order of name: those of a rhythm stage, or the whole library's.
struct Bank {
  std::vector<Sound> sounds;
  std::filesystem::path index;

  // Throws DataError when there is none of that name.
  const Sound& sound(std::string_view name) const;
};

// Where the indexes lie in the data folder.
inline constexpr std::string_view soundLibraryIndex = "sounds/index.json";
inline std::string bankIndex(std::string_view bank) { return "banks/" + std::string(bank) + "/index.json"; }

// Decodes nothing, but throws DataError unless every file is known at the size it was baked to.
Bank readSoundIndex(const DataFiles& data, std::string_view index);

}  // namespace zv
