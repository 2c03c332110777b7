#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace zv {

// When a file was written, and how large it is: what tells its contents apart from those it had before.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;

  bool operator==(const FileStamp&) const = default;
  // Nothing if there is no such file.
  static std::optional<FileStamp> of(const std::filesystem::path& file) {
    std::error_code failure;
    FileStamp stamp{std::filesystem::file_size(file, failure), {}};
    if (!failure) stamp.written = std::filesystem::last_write_time(file, failure);
    return failure ? std::nullopt : std::optional(stamp);
  }
};

// What was made from baked files, kept for the whole process: the data does not change while the game runs,
// and the tools and tests launch the game hundreds of times in one process, each launch reading the same
// files. What is made from a file stays with the stamp of the file that vouches for it, the file itself or
// the index that the bake wrote with it: a bake anew, as a test may make, is read anew.
template <class Made>
class FileShelf {
 public:
  // Beside what somebody still holds, the last `keptLately` things asked for stay made.
  explicit FileShelf(std::size_t keptLately) : keptLately_(keptLately) {}

  // What `make` gives for the file, which reads it and throws if it cannot be had. Without a stamp, the file
  // is not there, and `make` says so.
  template <class Make>
  std::shared_ptr<const Made> get(const std::filesystem::path& file, const std::optional<FileStamp>& stamp,
                                  const Make& make) {
    if (stamp) {
      const std::lock_guard lock(mutex_);
      const auto found = slots_.find(file.native());
      if (found != slots_.end() && found->second.stamp == *stamp) {
        if (auto alive = found->second.made.lock()) return keep(std::move(alive));
      }
    }
    auto made = std::make_shared<const Made>(make());
    const std::lock_guard lock(mutex_);
    if (stamp) slots_[file.native()] = {*stamp, made};
    return keep(std::move(made));
  }

  // Where the file vouches for itself.
  template <class Make>
  std::shared_ptr<const Made> get(const std::filesystem::path& file, const Make& make) {
    return get(file, FileStamp::of(file), make);
  }

 private:
  struct Slot {
    FileStamp stamp;
    std::weak_ptr<const Made> made;
  };

  // Puts what was asked for last in line to be let go of.
  std::shared_ptr<const Made> keep(std::shared_ptr<const Made> made) {
    if (const auto found = latelyKept_.find(made.get()); found != latelyKept_.end()) {
      lately_.splice(lately_.end(), lately_, found->second);
      return made;
    }
    latelyKept_.emplace(made.get(), lately_.insert(lately_.end(), made));
    if (lately_.size() > keptLately_) {
      latelyKept_.erase(lately_.front().get());
      lately_.pop_front();
    }
    return made;
  }

  using Line = std::list<std::shared_ptr<const Made>>;

  const std::size_t keptLately_;
  std::mutex mutex_;
  std::unordered_map<std::filesystem::path::string_type, Slot> slots_;
  Line lately_;  // the one asked for longest ago first
  std::unordered_map<const Made*, typename Line::iterator> latelyKept_;  // where each stands in that line
};

}  // namespace zv
