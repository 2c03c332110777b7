/*
 * Holds a record's values in memory and stores them whole in one file. The constructor loads them,
 * `set` changes only the memory, and `flush` or `flushSoon` writes them out. A file that could not
 * be read has to be out of the way before either one replaces it.
 */
#include "platform/record.h"

#include <system_error>

#include "platform/background_writer.h"
#include "platform/durable_file.h"
#include "platform/record_format.h"
#include "platform/storage.h"

namespace zv {
namespace {

template <class T>
constexpr bool isList = std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<std::string>>;

bool isEmptyList(const Value& value) {
  return value == Value(std::vector<int>{}) || value == Value(std::vector<std::string>{});
}

}  // namespace

// Beyond an exact match, a stored int 3 reads as the double 3.0, but not the reverse, and an empty
// list reads as either list type.
template <class T>
std::optional<T> valueAs(const Value& value) {
  if (const T* exact = std::get_if<T>(&value)) return *exact;
  if constexpr (std::is_same_v<T, double>) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
  } else if constexpr (isList<T>) {
    if (isEmptyList(value)) return T{};
  }
  return std::nullopt;
}

// The template's body is in this file, so a further type needs its own line here to link.
template std::optional<bool> valueAs(const Value&);
template std::optional<int> valueAs(const Value&);
template std::optional<double> valueAs(const Value&);
template std::optional<std::string> valueAs(const Value&);
template std::optional<std::vector<int>> valueAs(const Value&);
template std::optional<std::vector<std::string>> valueAs(const Value&);

Record::Record(const std::filesystem::path& folder, std::string_view name)
    : file_(folder.empty() ? folder : folder / (std::string(name) + ".json")) {
  // No folder, or no file yet, means an empty record and not a damaged one.
  if (file_.empty() || isAbsent(file_)) return;
  const auto text = readWhole(file_);
  if (auto stored = text ? decodeRecord(*text) : std::nullopt) {
    values_ = std::move(*stored);
  } else {
    setAside(Values{});
  }
}

Record::~Record() = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(Record&&) noexcept = default;

bool Record::has(std::string_view key) const { return values_.contains(key); }

void Record::set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Record::setAside(Values kept) {
  // A write still under way could otherwise put a file back after this one has been moved.
  finishWriting();
  values_ = std::move(kept);
  foundDamaged_ = true;
  unreadableInPlace_ = !isAbsent(file_) && !zv::setAside(file_);
}

// `mayWrite` first waits for a background write to end, so older values cannot land on top of
// these.
bool Record::flush() { return !file_.empty() && mayWrite() && replaceWhole(file_, encodeRecord(values_)); }

void Record::flushSoon(std::function<void()> failed) {
  if (file_.empty()) return failed();
  // Only a record still to be set aside waits for the write under way; a newer write takes an older one's
  // place.
  if (unreadableInPlace_ && !mayWrite()) return failed();
  // Encoded now, so a later `set` does not change what this write stores.
  auto write = [file = file_, contents = encodeRecord(values_), failed = std::move(failed)] {
    if (!replaceWhole(file, contents)) failed();
  };
  if (!writer_) {
    try {
      writer_ = std::make_unique<BackgroundWriter>();
    } catch (const std::system_error&) {
      return write();  // no thread to be had: the frame waits after all
    }
  }
  writer_->post(std::move(write));
}

Subscription Record::whenStored(std::function<void(bool stored)> stored) const {
  auto held = std::make_shared<bool>(true);
  zv::whenStored([held, stored = std::move(stored)](bool kept) {
    if (*held) stored(kept);
  });
  return Subscription(held);
}

bool Record::mayWrite() {
  finishWriting();
  // A file that could not be moved is tried again before each write, which is refused while it
  // stays.
  if (unreadableInPlace_) unreadableInPlace_ = !isAbsent(file_) && !zv::setAside(file_);
  return !unreadableInPlace_;
}

void Record::finishWriting() {
  if (writer_) writer_->wait();
}

}  // namespace zv
