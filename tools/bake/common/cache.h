#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Baked things under the Hash of what went into them. An entry never changes and appears whole or not at
// all, so any number of threads and builds may share one folder. Deleting it only costs time.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // A key is a Hash's digits, with any suffix.
  bool has(std::string_view key) const;
  std::optional<std::string> get(std::string_view key) const;
  void put(std::string_view key, std::string_view bytes) const;

  // Where the entry lies, or would.
  std::filesystem::path file(std::string_view key) const { return folder_ / key.substr(0, 2) / key; }

 private:
  std::filesystem::path folder_;
};

}  // namespace zv
