/*
 * Reads, writes, lists and prunes files for the bake tools. A read that fails ends in a
 * SourceError naming the file. writeIfChanged compares through readFile before it hands over to
 * writeFile, while findSources and removeAllBut both walk a folder through filesUnder, for which a
 * missing folder is merely empty.
 */
#include "bake/common/files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <random>

#include "bake/common/source_error.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

// The list is complete before a caller acts on it, so removeAllBut does not delete under a running
// iterator.
std::vector<fs::path> filesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

}  // namespace

std::string readFile(const fs::path& file) {
  std::error_code failure;
  const auto size = fs::file_size(file, failure);
  std::string bytes(failure ? 0 : size, '\0');
  std::ifstream in(file, std::ios::binary);
  if (failure || !in.read(bytes.data(), std::ssize(bytes))) throw SourceError({file}, "cannot be read");
  return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The random number keeps two writers of one file apart, and the shared folder keeps the rename
  // within one file system.
  const fs::path aside = file.string() + "." + std::to_string(std::random_device{}()) + ".part";
  std::ofstream out(aside, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes, so a full disk shows up in the test below and not after the rename.
  out.close();
  if (!out) {
    fs::remove(aside);
    throw SourceError({file}, "cannot be written");
  }
  fs::rename(aside, file);
}

void writeIfChanged(const fs::path& file, std::string_view bytes) {
  std::error_code absent;
  // For an absent file file_size gives the largest value of its type, which differs from any real
  // size, so readFile is not called and cannot throw.
  if (fs::file_size(file, absent) != bytes.size() || readFile(file) != bytes) writeFile(file, bytes);
}

std::vector<fs::path> findSources(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> sources = filesUnder(folder);
  std::erase_if(sources, [&](const fs::path& file) { return file.extension() != extension; });
  std::ranges::sort(sources);

  std::map<std::string, fs::path> byLowerCase;
  for (const fs::path& file : sources) {
    std::string lower = file.string();
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto [twin, isNew] = byLowerCase.emplace(lower, file);
    if (!isNew) throw SourceError({file}, "differs from " + twin->second.string() + " by case alone");
  }
  return sources;
}

std::string groupOf(const fs::path& source) { return source.parent_path().filename().string(); }

void removeAllBut(const fs::path& folder, const std::set<std::string>& keep) {
  // The added separator counts too: "data/sounds" gives 12, which leaves "cow.mp3" of
  // "data/sounds/cow.mp3".
  const std::size_t prefix = (folder / "").string().size();
  for (const fs::path& file : filesUnder(folder)) {
    if (!keep.contains(file.generic_string().substr(prefix))) fs::remove(file);
  }
}

}  // namespace zv
