/*
 * Reads an element's attributes as numbers, boxes, colours and text styles, and turns bad values
 * into a SourceError. Most number reading goes through numbers, which checks the count as well, so
 * its callers can index the result freely. Refusals pass through reject, which quotes the
 * attribute, to fail, which adds the place. A default stands in for an absent attribute, not for
 * one that is present but wrong.
 */
#include "bake/art/element.h"

#include "bake/art/sheet.h"
#include "bake/art/text.h"

namespace zv {

double Element::number(const char* attribute, double absent) const {
  return has(attribute) ? numbers(attribute, "number")[0] : absent;
}

int Element::count(const char* attribute, int absent) const {
  if (!has(attribute)) return absent;
  // Text that is no whole number becomes 0 and so meets the same refusal as a 0.
  const int value = parseWhole(text(attribute)).value_or(0);
  if (value < 1) reject(attribute, "a whole number from 1 up");
  return value;
}

std::vector<double> Element::numbers(const char* attribute, std::string_view form) const {
  std::vector<double> values;
  for (const std::string_view word : split(text(attribute), " ,\t\r\n")) {
    const auto value = parseNumber(word);
    if (!value) reject(attribute, inQuotes(form));
    values.push_back(*value);
  }
  // The words of the form set the count: "left top right bottom" asks for four numbers.
  if (values.size() != split(form).size()) reject(attribute, inQuotes(form));
  return values;
}

Rect Element::box(const char* attribute) const {
  const auto edges = numbers(attribute, "left top right bottom");
  const Rect box{edges[0], edges[1], edges[2], edges[3]};
  if (box.empty()) reject(attribute, "\"left top right bottom\" of a box that is not empty");
  return box;
}

// Takes a size where box takes edges: x 5 and width 10 span 5 to 15. Absent attributes count as 0,
// and an empty result is let through.
Rect Element::rect() const {
  return Rect{0, 0, number("width"), number("height")}.moved({number("x"), number("y")});
}

Colour Element::colour(const char* attribute, const char* absent) const {
  std::string digits(text(attribute, absent));
  // Doubles the digits of the short form, so #2af becomes #22aaff. The check after it leaves stoul
  // nothing but six hex digits.
  if (digits.size() == 4)
    digits = {digits[0], digits[1], digits[1], digits[2], digits[2], digits[3], digits[3]};
  if (digits.size() != 7 || digits[0] != '#' || digits.find_first_not_of("0123456789abcdefABCDEF", 1) < 7) {
    reject(attribute, "a colour such as #2d2140");
  }
  return Colour::hex(std::stoul(digits.substr(1), nullptr, 16));
}

TextStyle Element::textStyle() const {
  TextStyle style;
  style.size = count("data-size", style.size);
  style.colour = colour("fill", "#fff");

  const std::string_view font = text("data-font", "display");
  if (font != "display" && font != "plain") reject("data-font", "display or plain");
  style.font = font == "plain" ? Font::Plain : Font::gamefont;

  const std::string_view align = text("data-align", "centre");
  if (align != "left" && align != "centre" && align != "right") reject("data-align", "left, centre or right");
  style.align = align == "left" ? Align::Left : align == "right" ? Align::Right : Align::Centre;
  return style;
}

// Needs the leading #, so a link to another file is refused here.
const Figure& Element::resolve(std::string_view reference) const {
  const Figure* figure = reference.starts_with('#') ? sheet->find(reference.substr(1)) : nullptr;
  if (!figure) fail(inQuotes(reference) + " is no #id or #symbol of this sheet or its kits");
  return *figure;
}

SourcePlace Element::place() const { return sheet->placeOf(node.offset_debug()); }

void Element::fail(const std::string& problem) const { throw SourceError(place(), problem); }

void Element::reject(const char* attribute, std::string_view wanted) const {
  fail(attribute + ('=' + inQuotes(text(attribute))) + " should be " + std::string(wanted));
}

}  // namespace zv
