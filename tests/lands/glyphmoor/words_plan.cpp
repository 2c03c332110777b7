#include "lands/glyphmoor/words_plan.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zv {
namespace {

// What he knows of the pictures: a letter is some 40 x 58 about its middle, the bucket 44 wide with its
// origin in the middle of its rim, which stands at y 504.
constexpr double rim = 495;
constexpr double bucketBottom = 558;
constexpr double letterHalfHeight = 29;
constexpr double reach = 44;       // from the bucket's middle to a letter's that still touches it
constexpr double margin = 10;      // he keeps a little further off than that
constexpr double lookAhead = 200;  // how far above the rim a falling letter worries him
constexpr double sidestep = 8;

bool isWord(const std::string& text) {
  return text.size() == 5 && std::ranges::all_of(text, [](char c) { return std::islower(c); });
}

}  // namespace

std::string wordShown(const std::vector<std::string>& texts) {
  if (texts.empty()) return {};
  const auto word = std::find_if(texts.begin() + 1, texts.end(), isWord);
  return word == texts.end() ? std::string() : *word;
}

char neededLetter(const WordsSight& seen, std::string_view word) {
  return seen.caught.size() < word.size() ? word[seen.caught.size()] : 0;
}

double bucketGoal(const WordsSight& seen, std::string_view word, double aim) {
  const char needed = neededLetter(seen, word);
  if (needed == 0) return seen.bucket;
  const auto wanted = std::ranges::find(seen.letters, needed, &FallingLetter::name);

  double goal = seen.bucket;
  if (wanted != seen.letters.end() && wanted->place.y + letterHalfHeight < bucketBottom)
    goal = wanted->place.x + aim;

  std::vector<std::pair<double, double>> threats;
  for (const FallingLetter& letter : seen.letters) {
    const double bottom = letter.place.y + letterHalfHeight;
    if (letter.name == needed || bottom < rim - lookAhead || letter.place.y - letterHalfHeight > bucketBottom)
      continue;
    if (wanted != seen.letters.end() && letter.place.y < wanted->place.y - 2 * letterHalfHeight) continue;
    threats.push_back({letter.place.x - reach - margin, letter.place.x + reach + margin});
  }
  // Out of the way of one that is already over him, to the side nearer the goal.
  for (const auto& [left, right] : threats) {
    if (left < seen.bucket && seen.bucket < right)
      return goal < seen.bucket ? left - sidestep : right + sidestep;
  }
  for (const auto& [left, right] : threats) {
    if (seen.bucket <= left && left < goal) goal = left - sidestep;
    if (goal < right && right <= seen.bucket) goal = right + sidestep;
  }
  return goal;
}

}  // namespace zv
