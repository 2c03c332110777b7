/*
 * Turns scores and effect files into mp3 files, their indexes, a manifest and a pack. planAll
 * lists the recordings, requireDistinct makes sure that no two claim one file, and bake renders
 * each in parallel or takes it from the cache. Then bakeSounds builds the indexes and the manifest
 * from entries that keep the order of the recordings. Stale files go last, so a bake that throws
 * earlier leaves them in place.
 */
#include "bake/sound/bake_sounds.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/common/files.h"
#include "bake/common/jobs.h"
#include "bake/sound/effects.h"
#include "bake/sound/mp3_encoder.h"
#include "bake/sound/music.h"
#include "platform/manifest.h"
#include "platform/sound.h"

namespace zv {
namespace {

// Change this whenever the same source should come out differently.
constexpr std::string_view bakeVersion = "sound 5";

std::vector<Recording> planAll(const std::filesystem::path& sources) {
  std::vector<std::filesystem::path> files = findSources(sources, ".abc");
  std::ranges::copy(findSources(sources, ".fx"), std::back_inserter(files));
  std::vector<std::vector<Recording>> plans(files.size());
  runJobs("scores", files.size(), [&](std::size_t i) {
    // Each job fills the slot of its own file, so the recordings come out in the order of the
    // files, whichever thread ends first.
    plans[i] = (files[i].extension() == ".abc" ? planMusic : planEffects)(files[i], readFile(files[i]));
  });
  std::vector<Recording> recordings;
  for (std::vector<Recording>& plan : plans) std::ranges::move(plan, std::back_inserter(recordings));
  return recordings;
}

// Names are case-sensitive and not every file system is, so a capital is spelt as "-" and its small letter.
std::string fileOf(const Recording& recording) {
  if (recording.name.starts_with("audio/")) return recording.name;
  std::string file = recording.bank.empty() ? "sounds/" : "banks/" + recording.bank + "/";
  for (const unsigned char letter : recording.name) {
    // In no bank, "MooCow" becomes "sounds/-moo-cow.mp3".
    if (std::isupper(letter)) file += '-';
    file += static_cast<char>(std::tolower(letter));
  }
  return file + ".mp3";
}

void requireDistinct(const std::vector<Recording>& recordings) {
  std::map<std::string, SourcePlace> seen;
  for (const Recording& recording : recordings) {
    // Compares files, not names: "aB" and "a-b" would both end in "a-b.mp3", while one name may
    // serve in two banks.
    const auto [first, isNew] = seen.emplace(fileOf(recording), recording.place);
    if (!isNew)
      throw SourceError(recording.place, recording.name + " is already made at " + first->second.text());
  }
}

// Writes the recording's file and gives its entry in the index.
nlohmann::json bake(const Recording& recording, const std::filesystem::path& data, const Cache& cache) {
  // The name is part of the key, so two recordings from the same sources have entries of their
  // own.
  const std::string key = Hash(recording.sources).add(recording.name).add(bakeVersion).hex();
  std::optional<std::string> samples = cache.get(key + ".samples");
  std::optional<std::string> mp3 = cache.get(key + ".mp3");
  // The two entries are stored one after the other, so one may be there without its partner; then
  // both are made again.
  if (!samples || !mp3) {
    const Wave wave = recording.render();
    samples = std::to_string(wave.size());
    mp3 = encodeMp3(wave, recording.loops);
    cache.put(key + ".mp3", *mp3);
    cache.put(key + ".samples", *samples);
  }
  writeIfChanged(data / fileOf(recording), *mp3);
  return {{"file", fileOf(recording)}, {"samples", std::stoi(*samples)}, {"bytes", mp3->size()}};
}

void removeStale(const std::filesystem::path& data, const std::vector<std::string>& current) {
  for (const std::string folder : {"sounds/", "audio/", "banks/"}) {
    std::set<std::string> keep;
    for (const std::string& file : current) {
      // removeAllBut wants paths relative to the folder. A folder with no current file is emptied.
      if (file.starts_with(folder)) keep.insert(file.substr(folder.size()));
    }
    removeAllBut(data / folder, keep);
  }
}

}  // namespace

void bakeSounds(const std::filesystem::path& sources, const std::filesystem::path& data, const Cache& cache) {
  const std::vector<Recording> recordings = planAll(sources);
  // Must come before the jobs below, which could otherwise write one file from two threads.
  requireDistinct(recordings);
  std::vector<nlohmann::json> entries(recordings.size());
  runJobs("sounds", recordings.size(), [&](std::size_t i) { entries[i] = bake(recordings[i], data, cache); });

  // Starts with an empty library index, so that one is written even when all recordings belong to
  // banks.
  std::map<std::string, nlohmann::json> indexes = {
      {std::string(soundLibraryIndex), nlohmann::json::object()}};
  // What removeStale must leave alone. The manifest is in here but not in its own list.
  std::vector<std::string> files{std::string(manifest::ofSounds)};
  std::vector<ManifestEntry> listed;
  for (std::size_t i = 0; i < recordings.size(); ++i) {
    const Recording& recording = recordings[i];
    const std::string index =
        recording.bank.empty() ? std::string(soundLibraryIndex) : bankIndex(recording.bank);
    indexes[index][recording.name] = entries[i];
    files.push_back(fileOf(recording));
    // A battle's bank is fetched on its own: all ten together are a quarter of the game.
    const std::string group = recording.bank.empty() ? groupOf(recording.place.file) : recording.bank;
    listed.push_back({fileOf(recording), entries[i].at("bytes"), {group}});
  }
  // Only now is each index complete, so that its size can be listed.
  for (const auto& [file, index] : indexes) {
    const std::string text = index.dump(1);
    writeIfChanged(data / file, text);
    files.push_back(file);
    listed.push_back({file, text.size(), {std::string(manifest::start)}});
  }
  writeIfChanged(data / manifest::ofSounds, writeManifest(listed));
  writeIfChanged(data / manifest::packOfSounds, packOf(listed, data));
  files.push_back(std::string(manifest::packOfSounds));
  removeStale(data, files);
}

}  // namespace zv
