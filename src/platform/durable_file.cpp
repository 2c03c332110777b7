#include "platform/durable_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/storage.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (isOpen()) close(descriptor_);
  }

  bool isOpen() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

bool isRegularFile(const OpenFile& file) {
  struct stat status;
  return fstat(file.descriptor(), &status) == 0 && S_ISREG(status.st_mode);
}

// Made afresh, so that whatever stood under its name, a pipe or a link to another file, is neither opened
// nor written through.
bool writeAndSync(const fs::path& path, std::string_view rest) {
  unlink(path.c_str());
  const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
  if (!file.isOpen()) return false;
  while (!rest.empty()) {
    const ssize_t written = write(file.descriptor(), rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    rest.remove_prefix(written);
  }
  return fsync(file.descriptor()) == 0;
}

}  // namespace

bool isAbsent(const fs::path& file) {
  std::error_code ignored;
  return fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
}

// Opened without waiting, since opening a pipe waits for someone to write into it.
std::optional<std::string> readWhole(const fs::path& path) {
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  if (!file.isOpen() || !isRegularFile(file)) return std::nullopt;
  std::string contents;
  std::array<char, 16384> block;
  while (const ssize_t count = read(file.descriptor(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) contents.append(block.data(), count);
    if (contents.size() > largestFile) return std::nullopt;
  }
  return contents;
}

bool replaceWhole(const fs::path& file, std::string_view contents) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  if (!folder.isOpen()) return false;
  flock(folder.descriptor(), LOCK_EX);  // two copies of the game would share the draft

  const std::string draft = file.string() + ".new";
  if (!writeAndSync(draft, contents) || std::rename(draft.c_str(), file.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  // The new file is in place whatever this answers, and some file systems cannot sync a folder.
  fsync(folder.descriptor());
  storeSoon();
  return true;
}

bool setAside(const fs::path& file) {
  for (int number = 1;; ++number) {
    const std::string aside = file.string() + ".unreadable-" + std::to_string(number);
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(aside, ignored))) continue;
    if (std::rename(file.c_str(), aside.c_str()) != 0) return false;
    storeSoon();
    return true;
  }
}

}  // namespace zv
