#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/source_error.h"

namespace zv {

struct SourceLine {
  SourcePlace place;
  std::string text;

  [[noreturn]] void fail(const std::string& problem) const { throw SourceError(place, problem); }
  // A piece of this line, which fails at the same place.
  SourceLine with(std::string piece) const { return {place, std::move(piece)}; }
  // Takes the first word off the text.
  std::string takeWord();
  double number(double lowest, double highest) const;
};

// The lines that say something, trimmed and without their comments.
std::vector<SourceLine> sourceLines(const std::string& file, std::string_view text);

std::string trimmed(std::string_view text);
std::vector<std::string> splitAt(std::string_view text, char separator);
std::vector<std::string> splitWords(std::string_view text);

// The `name=value` and bare `name` words of a line. Each is taken once, and `finish` fails on the rest.
class Options {
 public:
  explicit Options(SourceLine line);

  std::optional<SourceLine> take(const std::string& name);
  bool flag(const std::string& name) { return take(name).has_value(); }
  // Leaves `value` alone when the option is not given.
  template <class Number>
  void read(const std::string& name, Number& value, double lowest, double highest) {
    if (const auto given = take(name)) value = static_cast<Number>(given->number(lowest, highest));
  }
  void finish() const;

 private:
  SourceLine line_;
  std::map<std::string, std::string> given_;
};

}  // namespace zv
