/*
 * Cuts source text into trimmed lines that know their file and number, and takes words, numbers
 * and options from them. Pieces of a line keep its place, so a failure later in the parsing still
 * points to the source. Options leave their map as they are taken, so finish must come last: what
 * is left by then was never asked for.
 */
#include "bake/sound/source_text.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace zv {
namespace {

constexpr std::string_view blanks = " \t\r";

}  // namespace

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

// Expects trimmed text, as a leading blank would give an empty word. The last word leaves the text
// empty, which ends the loop in splitWords.
std::string SourceLine::takeWord() {
  const std::string word = text.substr(0, text.find_first_of(blanks));
  text = trimmed(text.substr(word.size()));
  return word;
}

double SourceLine::number(double lowest, double highest) const {
  double value = 0;
  const char* end = text.data() + text.size();
  // from_chars accepts no leading plus, so it is stepped over.
  const auto [stop, failure] = std::from_chars(text.data() + text.starts_with('+'), end, value);
  // Stopping short of the end turns away "3dB", and the negated range test turns away NaN, which
  // fails every comparison.
  if (failure != std::errc() || stop != end || !(value >= lowest && value <= highest)) {
    std::ostringstream problem;
    problem << '"' << text << "\" is not a number from " << lowest << " to " << highest;
    fail(problem.str());
  }
  return value;
}

std::vector<SourceLine> sourceLines(const std::string& file, std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  for (const std::string& line : splitAt(text, '\n')) {
    ++number;
    // The search for a comment starts after a leading "%%", so "%%a 1 % b" gives "%%a 1" instead
    // of nothing.
    const std::string said = trimmed(line.substr(0, line.find('%', line.starts_with("%%") ? 2 : 0)));
    if (!said.empty()) lines.push_back({{file, number}, said});
  }
  return lines;
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Running up to and including the size keeps an empty last piece: "a,b," gives "a", "b" and "",
  // and empty text gives one empty piece, so the result is never empty.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(trimmed(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  for (SourceLine rest{.text = trimmed(text)}; !rest.text.empty();) words.push_back(rest.takeWord());
  return words;
}

Options::Options(SourceLine line) : line_(std::move(line)) {
  for (const std::string& word : splitWords(line_.text)) {
    const auto equals = word.find('=');
    // Only the first equals sign splits, so "a=b=c" gives a the value "b=c". A repeated name keeps
    // its last value.
    given_[word.substr(0, equals)] = equals == word.npos ? "" : word.substr(equals + 1);
  }
}

std::optional<SourceLine> Options::take(const std::string& name) {
  const auto option = given_.extract(name);
  if (!option) return std::nullopt;
  return line_.with(option.mapped());
}

void Options::finish() const {
  if (!given_.empty()) line_.fail("there is no option \"" + given_.begin()->first + "\" here");
}

}  // namespace zv
