#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

// How a player of the math test, who reads the calculator's display, decides what to press. The scripted
// player and the child player both answer by it, each with his own eyes and finger.

namespace zv {

inline constexpr int mathExplains = 261;
inline constexpr int mathWrong = 259;
inline constexpr int mathRight = 260;
inline constexpr int mathReplayExplains = 461;
inline constexpr int keyGap = 4;  // frames between two taps of a finger on the keys

// The sum on the display, such as "37+5=" with whatever has been typed after it, if one of the texts is that.
std::optional<std::string> sumShown(const std::vector<std::string>& texts);
// The keys to press for the answer to a sum as the display shows it, Enter last, as points to aim at.
std::vector<Point> answerKeys(const std::string& sum);

}  // namespace zv
