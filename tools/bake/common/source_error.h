#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zv {

// A line of a hand-written source. Line 0 stands for the whole file.
struct SourcePlace {
  std::string file;
  int line = 0;

  std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

// The line on which the file's `text` has that offset.
inline SourcePlace placeIn(const std::string& file, std::string_view text, std::size_t offset) {
  return {file, 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'))};
}

// A source that cannot be baked. The message reads like a compiler's, so editors can jump to it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const SourcePlace& place, const std::string& problem)
      : std::runtime_error(place.text() + ": error: " + problem) {}
};

}  // namespace zv
