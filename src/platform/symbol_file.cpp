#include "platform/symbol_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

namespace zv {
namespace {

static_assert(std::endian::native == std::endian::little, "symbol files hold numbers as memory does");

std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t sum = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001b3;
  return sum;
}

class Writer {
 public:
  template <class... Plain>
  void put(const Plain&... values) {
    (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }
  void count(std::size_t number) { put(static_cast<std::uint32_t>(number)); }
  void text(std::string_view text) {
    count(text.size());
    bytes_ += text;
  }
  std::string sealed() {
    put(checksum(bytes_));
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
};

// Reads what has passed its checksum, and so is known to be whole.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  template <class... Plain>
  void get(Plain&... values) {
    (take(sizeof values).copy(reinterpret_cast<char*>(&values), sizeof values), ...);
  }
  std::size_t count() {
    std::uint32_t number = 0;
    get(number);
    return number;
  }
  std::string_view text() { return take(count()); }

 private:
  std::string_view take(std::size_t size) {
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
};

// Hundreds of balloons have one outline, so a mask that repeats an earlier one is stored as its number.
void writePictures(Writer& out, const std::deque<Picture>& pictures) {
  std::map<std::pair<int, std::string_view>, std::size_t> firstWithMask;
  out.count(pictures.size());
  for (std::size_t index = 0; const auto& [id, mask] : pictures) {
    const std::string_view bits(reinterpret_cast<const char*>(mask.words().data()),
                                mask.words().size_bytes());
    const auto [first, isNew] = firstWithMask.emplace(std::pair(mask.width(), bits), index++);
    out.text(id);
    out.count(first->second);
    if (!isNew) continue;
    out.put(mask.width(), mask.height());
    out.text(bits);
  }
}

Mask readMask(Reader& in) {
  int width = 0, height = 0;
  in.get(width, height);
  Mask mask(width, height);
  in.text().copy(reinterpret_cast<char*>(mask.words().data()), mask.words().size_bytes());
  return mask;
}

void readPictures(Reader& in, std::deque<Picture>& pictures) {
  for (std::size_t index = 0, count = in.count(); index < count; ++index) {
    const std::string id(in.text());
    const std::size_t first = in.count();
    pictures.push_back({id, first < index ? pictures[first].mask : readMask(in)});
  }
}

}  // namespace

std::string encodeSymbol(const StoredSymbol& stored) {
  Writer out;
  out.text(stored.symbol.name);
  writePictures(out, stored.pictures);

  std::map<const Picture*, std::size_t> numbers{{nullptr, 0}};
  for (const Picture& picture : stored.pictures) numbers.emplace(&picture, numbers.size());
  out.count(stored.symbol.frames.size());
  for (const Frame& frame : stored.symbol.frames) {
    out.count(numbers.at(frame.picture));
    out.put(frame.bounds);
    out.text(frame.words);
  }

  out.count(stored.symbol.fields.size());
  for (const auto& [name, box, style, firstFrame, lastFrame] : stored.symbol.fields) {
    out.text(name);
    out.put(box, style.font, style.size, style.colour, style.align, firstFrame, lastFrame);
  }
  return out.sealed();
}

std::optional<StoredSymbol> decodeSymbol(std::string_view bytes) {
  std::uint64_t seal = 0;
  if (bytes.size() <= sizeof seal) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - sizeof seal);
  Reader(bytes.substr(body.size())).get(seal);
  if (seal != checksum(body)) return std::nullopt;

  Reader in(body);
  std::optional<StoredSymbol> stored(std::in_place);
  Symbol& symbol = stored->symbol;
  symbol.name = in.text();
  readPictures(in, stored->pictures);

  symbol.frames.resize(in.count());
  for (Frame& frame : symbol.frames) {
    if (const std::size_t number = in.count()) frame.picture = &stored->pictures.at(number - 1);
    in.get(frame.bounds);
    frame.words = in.text();
  }

  symbol.fields.resize(in.count());
  for (auto& [name, box, style, firstFrame, lastFrame] : symbol.fields) {
    name = in.text();
    in.get(box, style.font, style.size, style.colour, style.align, firstFrame, lastFrame);
  }
  return stored;
}

}  // namespace zv
