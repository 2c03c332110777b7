#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/source_error.h"
#include "platform/geometry.h"
#include "platform/symbol.h"

namespace zv {

class Sheet;
struct Figure;

// An element of a sheet. Its readers throw SourceError, with its file and line, at a bad value.
struct Element {
  const Sheet* sheet = nullptr;
  pugi::xml_node node;

  std::string_view tag() const { return node.name(); }
  bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
  std::string_view text(const char* attribute, const char* absent = "") const {
    return node.attribute(attribute).as_string(absent);
  }
  double number(const char* attribute, double absent = 0) const;
  // A whole number from 1 up.
  int count(const char* attribute, int absent) const;
  // Exactly as many numbers as `form` ("l t r b") has words.
  std::vector<double> numbers(const char* attribute, std::string_view form) const;
  Rect box(const char* attribute) const;
  // The box of its x, y, width and height.
  Rect rect() const;
  Colour colour(const char* attribute, const char* absent = "") const;
  // From `fill`, `data-size`, `data-font` and `data-align`.
  TextStyle textStyle() const;

  // What "#name" means where this element stands.
  const Figure& resolve(std::string_view reference) const;

  SourcePlace place() const;
  [[noreturn]] void fail(const std::string& problem) const;
  [[noreturn]] void reject(const char* attribute, std::string_view wanted) const;
};

}  // namespace zv
