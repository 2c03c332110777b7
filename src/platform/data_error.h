#pragma once

#include <stdexcept>
#include <string>

namespace zv {

// A file of the game's baked data is missing or damaged. Nothing recovers from this: the program
// prints the message, which names the file, and exits with an error.
class DataError : public std::runtime_error {
 public:
  DataError(const std::string& file, const std::string& problem)
      : std::runtime_error(file + ": " + problem) {}
};

}  // namespace zv
