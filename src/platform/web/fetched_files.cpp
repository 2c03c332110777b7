#include "platform/web/fetched_files.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>

#include "platform/data_error.h"
#include "platform/manifest.h"
#include "platform/sdl/host.h"

namespace zv::web {
namespace {

// The page's fetcher brings the file in its own time, and at once if it is already under way; it tries again
// after a failure while the file is still asked for. A call while the file is here only tells the fetcher
// that it is still in use.
EM_JS(void, askForFile, (const char* file, bool next), { Module.fetcher.want(UTF8ToString(file), next); });

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string(), "is missing");
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

FetchedFiles::FetchedFiles(std::filesystem::path folder) : DataFiles(std::move(folder)) {
  for (const std::string_view list : manifest::files) {
    const std::filesystem::path file = this->folder() / list;
    for (const ManifestEntry& entry : readManifest(contentsOf(file), file.string())) {
      sizes_.emplace(entry.file, entry.size);
    }
  }
}

std::string FetchedFiles::nameOf(const std::filesystem::path& file) const {
  return file.lexically_relative(folder()).generic_string();
}

std::optional<std::uintmax_t> FetchedFiles::size(const std::filesystem::path& file) const {
  const auto found = sizes_.find(nameOf(file));
  if (found == sizes_.end()) return std::nullopt;
  return found->second;
}

bool FetchedFiles::here(const std::filesystem::path& file, Wanted wanted) const {
  const std::string name = nameOf(file);
  askForFile(name.c_str(), wanted == Wanted::Next);
  std::error_code absent;
  return std::filesystem::exists(file, absent);
}

}  // namespace zv::web

namespace zv::sdl {

std::shared_ptr<const DataFiles> dataFiles() { return std::make_shared<web::FetchedFiles>(dataFolder()); }

}  // namespace zv::sdl
