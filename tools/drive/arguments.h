#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/geometry.h"

namespace zv {

// A command that cannot be carried out. The run goes on.
class BadCommand : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads all of `word` as a number between the bounds.
template <Number T>
T parseNumber(std::string_view word, T lowest, T highest) {
  T value{};
  const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (failure != std::errc{} || end != word.data() + word.size() || !(lowest <= value && value <= highest)) {
    throw BadCommand('"' + std::string(word) + "\" is not a number that fits here");
  }
  return value;
}

// The words of a command line, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line) { skipBlanks(); }

  bool empty() const { return rest_.empty(); }
  std::size_t count() const;

  std::string_view word();
  std::string_view rest() { return std::exchange(rest_, {}); }
  template <Number T>
  T number(T lowest, T highest) {
    return parseNumber(word(), lowest, highest);
  }
  Point point();

 private:
  void skipBlanks();

  std::string_view rest_;
};

}  // namespace zv
