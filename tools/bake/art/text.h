#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zv {

inline constexpr std::string_view whiteSpace = " \t\r\n";

// The pieces between any of the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = whiteSpace);
std::string_view trimmed(std::string_view text);
std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseWhole(std::string_view text);

// To four decimals at most, so that frames a rounding error apart are written alike.
std::string svgNumber(double value);
// Empty for the map that changes nothing.
std::string svgTransform(const Matrix& map);
// The SVG in a group that the map moves.
std::string svgPlaced(const Matrix& map, const std::string& svg);
std::string svgEscaped(std::string_view text);
// ` name="value"`
std::string svgAttribute(std::string_view name, std::string_view value);
inline std::string svgAttribute(std::string_view name, double value) {
  return svgAttribute(name, svgNumber(value));
}
// The x, y, width and height attributes.
std::string svgBox(const Rect& box);

inline std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace zv
