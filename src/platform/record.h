#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/signal.h"

namespace zv {

class BackgroundWriter;

// What a record can hold under a key. An empty list is of neither list type in particular.
using Value = std::variant<bool, int, double, std::string, std::vector<int>, std::vector<std::string>>;

// Nothing when the value has another type. An integer also reads as a real.
template <class T>
std::optional<T> valueAs(const Value& value);

// A named set of typed keys that outlives the program. Changes stay in memory until `flush`.
class Record {
 public:
  // Reads the record. One that cannot be read is set aside under another name and counts as empty. With no
  // folder, where the player's own folder could not be made, it reads nothing and every flush fails: a
  // record is never kept in whatever folder the game happens to be started from.
  Record(const std::filesystem::path& folder, std::string_view name);
  Record(Record&&) noexcept;
  Record& operator=(Record&&) noexcept;
  ~Record();

  bool has(std::string_view key) const;
  // Nothing when the key is absent or holds another type.
  template <class T>
  std::optional<T> get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : valueAs<T>(found->second);
  }
  void set(std::string_view key, Value value);

  using Values = std::map<std::string, Value, std::less<>>;
  const Values& values() const { return values_; }
  // Takes back changes that could not be flushed, given what `values` held before them.
  void restore(Values values) { values_ = std::move(values); }

  // Sets the stored record aside, byte for byte, as one that cannot be read is, and holds only `kept` of it
  // from now on: for a record whose every value reads but which makes no sense as a whole. Only before
  // anything has been written, so that what is set aside is what was read.
  void setAside(Values kept);
  // It was damaged when it was read: set aside, or left unread where it could not be moved.
  bool foundDamaged() const { return foundDamaged_; }

  // Replaces the stored record in one step. On failure the stored one is still the old one, whole.
  [[nodiscard]] bool flush();
  // The same, on a thread of its own, for a change made in play: a frame cannot wait for the disk, which
  // on a phone may take longer than the frame itself. It returns at once; `failed` runs on that thread
  // if the record could not be written. `flush` and the record's end wait
  // for it; a later `flushSoon` follows it, or takes its place if it has not begun.
  void flushSoon(std::function<void()> failed);
  // Runs `stored` once what has been flushed is kept for good, with false if it could not be; the report of a
  // save waits for it. In a browser it comes between later frames, when the page's storage has the record,
  // and only while the answer is held.
  [[nodiscard]] Subscription whenStored(std::function<void(bool stored)> stored) const;

 private:
  // Waits for a write under way, and sets a damaged record aside if that is still to be done. False while
  // it cannot be, so that nothing is written over it.
  bool mayWrite();
  void finishWriting();

  std::filesystem::path file_;
  Values values_;
  bool unreadableInPlace_ = false;  // it could not be set aside yet, and must not be written over
  bool foundDamaged_ = false;
  // Made at the first write of play's own; last, so that the record's end waits for it before anything goes.
  std::unique_ptr<BackgroundWriter> writer_;
};

}  // namespace zv
