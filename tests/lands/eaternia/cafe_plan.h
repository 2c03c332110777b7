#pragma once

#include <array>
#include <string>

#include "lands/eaternia/cafe_game.h"

// How a waiter at the cafe's serving game decides where to walk. The scripted waiter and the child player
// both serve by it, each with his own eyes and thumb.

namespace zv {

inline constexpr int cafeOverflowed = 360;
inline constexpr int cafeWellServed = 361;
inline constexpr ArtName cafeHost = "eat5host"_art;  // who starts a game at a word

// The dishes' pictures, kind by kind from "f1".
inline constexpr ArtName dishPictures[] = {"eat5f1"_art, "eat5f2"_art, "eat5f3"_art,
                                           "eat5f4"_art, "eat5f5"_art, "eat5f6"_art};

// Where he heads to take the waiting dish.
inline constexpr Point takingPlace{224, 228};

// What he has taken in of a frame.
struct CafeSight {
  std::string heldKind;  // "f1" to "f6", empty when his hands are free
  double heldBelow = 0;  // of the dish in his hands, below his own origin
  std::array<std::string, CafeGame::customers> orders;
  std::array<bool, CafeGame::customers> fed{};
};

// Where he heads for his origin to be: to the waiting dish with his hands free, else to somebody who wants
// the dish he holds, sooner one who has not eaten this course, else to the return belt. Across, he points
// past the belt's end or into the counter, so that he walks up to it whatever his aim.
Point waiterGoal(const CafeSight& seen);

}  // namespace zv
