#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace zv {

// The baked files, as the host has them. On the desktop every one is on disk from the start. A host that
// fetches them brings each a while after it is first asked for, and the game goes on without it till
// then: a picture that must be drawn holds the frame, and a sound plays on unheard.
class DataFiles {
 public:
  // The folder on this machine's disk, as the desktop and the tools have it.
  DataFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  virtual ~DataFiles() = default;

  const std::filesystem::path& folder() const { return folder_; }

  // The size that the file was baked to, known without waiting for it; nothing if there is no such file.
  virtual std::optional<std::uintmax_t> size(const std::filesystem::path& file) const;
  // Whether a file is asked after for what is shown now, or for what may be shown next, such as the next
  // scene's: a host that brings files by land tells from the first which land the player is in.
  enum class Wanted { Now, Next };
  // Whether the file can be opened now. Asking after one that is not here starts bringing it.
  virtual bool here(const std::filesystem::path& file, Wanted wanted) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace zv
