/*
 * Turns the calculator's display into the points a player should press, by matching the sum's text
 * and adding its two numbers.
 */
#include "lands/numerica/math_plan.h"

#include <regex>

#include "lands/numerica/math_test.h"

namespace zv {
namespace {

// The last group may be empty, so both 37+5= and 37+5=4 match.
const std::regex sumPattern{R"((\d+)\+(\d+)=(\d*))"};

Point middleOf(char typed) {
  for (const MathTest::Key& key : MathTest::keys) {
    if (key.typed == typed) return key.place + Point{56, 56};
  }
  return {};
}

}  // namespace

std::optional<std::string> sumShown(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (std::regex_match(text, sumPattern)) return text;
  }
  return std::nullopt;
}

std::vector<Point> answerKeys(const std::string& sum) {
  std::smatch parts;
  if (!std::regex_match(sum, parts, sumPattern)) return {};
  std::vector<Point> presses;
  // Digits already typed must be cleared first: 37+5=4 gives clear, 4, 2, enter.
  if (!parts[3].str().empty()) presses.push_back(middleOf(MathTest::clearKey));
  for (const char digit : std::to_string(std::stoi(parts[1]) + std::stoi(parts[2])))
    presses.push_back(middleOf(digit));
  presses.push_back(middleOf(MathTest::enterKey));
  return presses;
}

}  // namespace zv
