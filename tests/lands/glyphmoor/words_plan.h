#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

// How a player of the words game, who sees only the screen, decides where the bucket should go. The scripted
// player and the child player both steer by it, each with his own eyes and thumb.

namespace zv {

inline constexpr int wordsOpening = 46;
inline constexpr int wordsMisspelt = 47;
inline constexpr int wordsSpelt = 48;

struct FallingLetter {
  char name;
  Point place;
};

// One glance at the game.
struct WordsSight {
  std::vector<FallingLetter> letters;
  std::string caught;  // on the slate
  double bucket = 0;
};

// The word written over the opening balloon, among the screen's texts bottom to top, or empty. The
// slate, at the bottom, is never it.
std::string wordShown(const std::vector<std::string>& texts);

// The letter of `word` that the slate waits for, or 0 once it is spelt.
char neededLetter(const WordsSight& seen, std::string_view word);

// Where the bucket should head: under the needed letter, `aim` off, but never through a wrong one that is
// about to land.
double bucketGoal(const WordsSight& seen, std::string_view word, double aim);

}  // namespace zv
