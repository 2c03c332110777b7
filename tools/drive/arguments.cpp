/*
 * Splits a command line into words from the left, each call consuming what it returns.
 */
#include "drive/arguments.h"

namespace zv {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double farthest = 1e6;  // points

}  // namespace

// When only blanks are left the search gives npos, which the minimum turns into the full length,
// emptying the view.
void Arguments::skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size())); }

std::size_t Arguments::count() const {
  std::size_t words = 0;
  for (Arguments left = *this; !left.empty(); left.word()) ++words;
  return words;
}

std::string_view Arguments::word() {
  const std::string_view first = rest_.substr(0, rest_.find_first_of(blanks));
  rest_.remove_prefix(first.size());
  skipBlanks();
  return first;
}

Point Arguments::point() { return {number(-farthest, farthest), number(-farthest, farthest)}; }

}  // namespace zv
