#pragma once

#include <stdexcept>
#include <string>

namespace zv {

// A line of a hand-written source. Line 0 stands for the whole file.
struct SourcePlace {
  std::string file;
  int line = 0;

  std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

// A source that cannot be baked. The message reads like a compiler's, so editors can jump to it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const SourcePlace& place, const std::string& problem)
      : std::runtime_error(place.text() + ": error: " + problem) {}
};

}  // namespace zv
