#include "platform/symbol_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <span>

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

// A mask is stored as the lengths of its runs, row by row, each row starting with a clear one. A flat
// silhouette has a few runs a row, and so all the masks of the game take a ninth of the room of their
// bits, 3.5 MB, which lets them come with the first download. Each length is seven bits a byte, lowest
// first, the top bit set on all but the last byte.
void putLength(std::string& runs, int length) {
  for (; length >= 0x80; length >>= 7) runs += static_cast<char>((length & 0x7f) | 0x80);
  runs += static_cast<char>(length);
}

std::string runsOf(const Mask& mask) {
  std::string runs;
  for (int y = 0; y < mask.height(); ++y) {
    bool set = false;
    int start = 0;
    for (int x = 0; x <= mask.width(); ++x) {
      if (x < mask.width() && mask.at(x, y) == set) continue;
      putLength(runs, x - start);
      start = x;
      set = !set;
    }
  }
  return runs;
}

// Sets the bits [from, to) of one row: the ends' words in part, and those between them whole. Every
// symbol read at a switch passes through here, a run at a time.
void setRun(std::span<std::uint64_t> row, int from, int to) {
  if (from >= to) return;
  constexpr std::uint64_t ones = ~std::uint64_t{0};
  const unsigned first = static_cast<unsigned>(from), last = static_cast<unsigned>(to - 1);
  const std::uint64_t head = ones << first % 64, tail = ones >> (63 - last % 64);
  if (first / 64 == last / 64) {
    row[first / 64] |= head & tail;
    return;
  }
  row[first / 64] |= head;
  for (unsigned word = first / 64 + 1; word < last / 64; ++word) row[word] = ones;
  row[last / 64] |= tail;
}

// The runs have passed the checksum, so they are known to be as `runsOf` wrote them.
void fillRuns(Mask& mask, std::string_view runs) {
  const std::size_t wordsPerRow = mask.height() > 0 ? mask.words().size() / mask.height() : 0;
  int x = 0, y = 0, length = 0, shift = 0;
  bool set = false;
  for (const unsigned char byte : runs) {
    length |= (byte & 0x7f) << shift;
    shift += 7;
    if ((byte & 0x80) != 0) continue;
    const int end = std::min(x + length, mask.width());
    if (set && y < mask.height()) setRun(mask.words().subspan(y * wordsPerRow, wordsPerRow), x, end);
    length = shift = 0;
    set = !set;
    x = end;
    if (x == mask.width()) {
      x = 0;
      ++y;
      set = false;
    }
  }
}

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
    out.text(runsOf(mask));
  }
}

Mask readMask(Reader& in) {
  int width = 0, height = 0;
  in.get(width, height);
  Mask mask(width, height);
  fillRuns(mask, in.text());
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
