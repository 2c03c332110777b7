#pragma once

#include <map>
#include <string>

#include "platform/data_files.h"

namespace zv::web {

// The data as the page brings it into the in-memory file system: all that play reads before the game
// starts, each picture and sound when it is first asked after, and in the background the rest of the land
// that the player is in (web/fetcher.js). The page may also take a file out again to keep its memory
// down, and then it is simply asked after anew.
class FetchedFiles : public DataFiles {
 public:
  // Reads the manifests, which the page fetched first.
  explicit FetchedFiles(std::filesystem::path folder);

  std::optional<std::uintmax_t> size(const std::filesystem::path& file) const override;
  bool here(const std::filesystem::path& file, Wanted wanted) const override;

 private:
  std::string nameOf(const std::filesystem::path& file) const;

  std::map<std::string, std::uintmax_t, std::less<>> sizes_;
};

}  // namespace zv::web
