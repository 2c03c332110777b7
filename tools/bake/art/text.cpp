/*
 * Splits and parses text, and writes numbers, matrices and attributes as SVG. The writers build on
 * each other: numbers go through svgNumber and attribute values through svgEscaped, so rounding
 * and escaping each happen in one place. split and trimmed return views, which last no longer than
 * the text they were given.
 */
#include "bake/art/text.h"

#include <charconv>
#include <cmath>

namespace zv {
namespace {

template <class T>
std::optional<T> parse(std::string_view text) {
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  // The number has to fill the text, so "12px" gives nothing, nor does "1.5" as a whole number.
  // from_chars reads "inf" and "nan" as doubles, which isfinite turns away.
  if (failure != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
    // At the last piece this may be npos; substr then cuts the length to what is left, and the
    // next search ends the loop.
    const std::size_t end = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string_view trimmed(std::string_view text) {
  // Text that is all white space becomes empty here, and npos + 1 is then 0 below.
  text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::optional<double> parseNumber(std::string_view text) { return parse<double>(text); }
std::optional<int> parseWhole(std::string_view text) { return parse<int>(text); }

std::string svgNumber(double value) {
  char digits[32];
  const double rounded = std::round(value * 10000) / 10000 + 0.0;  // adding 0 turns -0 into 0
  // to_chars writes the shortest form that reads back the same: 0.50004 comes out as 0.5, and
  // 100000 as 1e+05.
  return {digits, std::to_chars(digits, std::end(digits), rounded).ptr};
}

std::string svgTransform(const Matrix& map) {
  std::string terms;
  for (const double term : {map.a, map.b, map.c, map.d, map.tx, map.ty}) terms += ' ' + svgNumber(term);
  // The rounded terms are compared, so a shift of 0.00003 counts as none.
  return terms == " 1 0 0 1 0 0" ? "" : "matrix(" + terms.substr(1) + ")";
}

std::string svgPlaced(const Matrix& map, const std::string& svg) {
  const std::string transform = svgTransform(map);
  return transform.empty() ? svg : "<g" + svgAttribute("transform", transform) + ">" + svg + "</g>";
}

std::string svgEscaped(std::string_view text) {
  if (text.find_first_of("&<\"") == text.npos) return std::string(text);
  std::string escaped;
  for (const char letter : text) {
    escaped += letter == '&'   ? "&amp;"
               : letter == '<' ? "&lt;"
               : letter == '"' ? "&quot;"
                               : std::string{letter};
  }
  return escaped;
}

// Pass the value raw, or it is escaped twice. The leading space lets attributes follow a tag name
// or each other directly.
std::string svgAttribute(std::string_view name, std::string_view value) {
  return ' ' + std::string(name) + "=\"" + svgEscaped(value) + '"';
}

std::string svgBox(const Rect& box) {
  return svgAttribute("x", box.left) + svgAttribute("y", box.top) + svgAttribute("width", box.width()) +
         svgAttribute("height", box.height());
}

}  // namespace zv
