/*
 * Checks the literals in C++ code against the symbols, sounds and words that exist. checkNames
 * hands each file's text to a Scanner, which gives back its literals with their suffixes, and asks
 * Names about each one. Problems are gathered over all files and thrown together at the end. The
 * literals are views into the file's text, which must outlive them.
 */
#include "bake/names/check_names.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "bake/common/files.h"
#include "bake/common/source_error.h"

namespace zv {
namespace {

// "guy"_art is {"guy", "_art"}.
struct Literal {
  std::string_view value;
  std::string_view suffix;
  // Of the opening quote or the first digit, for placeIn to count lines up to.
  std::size_t offset;
};

// Reads just enough of C++ to tell a literal from a comment or a name that looks like one.
class Scanner {
 public:
  explicit Scanner(std::string_view code) : code_(code) {}

  std::vector<Literal> literals() {
    std::vector<Literal> found;
    while (next_ < code_.size()) {
      const std::size_t start = next_;
      // The order matters: comments and quoted text are swallowed whole before word() can see
      // inside them, and R"( is tried before word() would take the R for a name.
      if (skip("//")) {
        upTo("\n");
      } else if (skip("/*")) {
        upTo("*/");
      } else if (skip("R\"(")) {
        upTo(")\"");
      } else if (skip("'")) {
        quoted('\'');
      } else if (skip("\"")) {
        // A braced list is evaluated from left to right, so word() starts right behind the closing
        // quote.
        found.push_back({quoted('"'), word(), start});
      } else if (const std::string_view token = word(); token.empty()) {
        ++next_;
      } else if (const std::size_t cut = token.find('_'); isDigit(token[0]) && cut != token.npos) {
        // 148_balloon is cut at 3 into "148" and "_balloon".
        found.push_back({token.substr(0, cut), token.substr(cut), start});
      }
    }
    return found;
  }

 private:
  static bool isDigit(unsigned char letter) { return std::isdigit(letter) != 0; }

  bool skip(std::string_view text) {
    const bool there = code_.substr(next_).starts_with(text);
    if (there) next_ += text.size();
    return there;
  }

  void upTo(std::string_view end) {
    while (next_ < code_.size() && !skip(end)) ++next_;
  }

  std::string_view quoted(char quote) {
    const std::size_t start = next_;
    while (next_ < code_.size() && code_[next_] != quote) next_ += code_[next_] == '\\' ? 2 : 1;
    const std::string_view inside = code_.substr(start, next_ - start);
    // A backslash at the very end of the code takes next_ one past it; this brings it back, as the
    // substr in skip throws beyond the end.
    next_ = std::min(next_ + 1, code_.size());
    return inside;
  }

  // A name, or a number with its digit separators and suffix.
  std::string_view word() {
    const std::size_t start = next_;
    for (; next_ < code_.size(); ++next_) {
      const unsigned char letter = code_[next_];
      // So 1'000 stays one word, while in u'a' the word ends before the quote.
      if (!std::isalnum(letter) && letter != '_' && !(letter == '\'' && isDigit(code_[start]))) break;
    }
    return code_.substr(start, next_ - start);
  }

  std::string_view code_;
  std::size_t next_ = 0;
};

class Names {
 public:
  Names(const Library& library, const Bank& sounds) : library_(library) {
    for (const std::string& name : library.symbolNames()) symbols_.insert(name);
    for (const Sound& sound : sounds.sounds) sounds_.insert(sound.name);
  }

  // Empty if there is nothing wrong with it.
  std::string problemWith(const Literal& literal) const {
    const std::string value(literal.value);
    const std::string_view suffix = literal.suffix;
    if (value.empty()) return {};  // as in the literals' own definitions
    if (suffix == "_art" && !symbols_.contains(value)) return "no sheet draws \"" + value + "\"";
    if (suffix == "_sound" && !sounds_.contains(value)) return "there is no sound \"" + value + "\"";
    if (suffix == "_balloon" && !hasWords("leftballoon", value)) return "balloon " + value + " has no words";
    if (suffix == "_info" && !hasWords("infoballoon", value)) return "info " + value + " has no words";
    return {};
  }

 private:
  bool hasWords(std::string_view symbol, const std::string& number) const {
    const std::vector<Frame>& frames = library_.symbol({symbol}).frames;
    // Numbers count from 1: "148" is frames[147]. For "0" the subtraction wraps to a huge index,
    // which the next line turns down. Base 0 lets stoul read hexadecimal and octal as C++ does.
    const std::size_t index = std::stoul(number, nullptr, 0) - 1;
    return index < frames.size() && !frames[index].words.empty();
  }

  const Library& library_;
  std::set<std::string> symbols_;
  std::set<std::string> sounds_;
};

}  // namespace

void checkNames(const std::filesystem::path& code, const Library& library, const Bank& sounds) {
  const Names names(library, sounds);
  std::string report;
  for (const char* extension : {".h", ".cpp"}) {
    for (const auto& file : findSources(code, extension)) {
      const std::string text = readFile(file);
      for (const Literal& literal : Scanner(text).literals()) {
        const std::string problem = names.problemWith(literal);
        if (problem.empty()) continue;
        report += '\n' + std::string(SourceError(placeIn(file, text, literal.offset), problem).what());
      }
    }
  }
  // Each problem begins with a line break; the first one is dropped.
  if (!report.empty()) throw std::runtime_error(report.substr(1));
}

}  // namespace zv
