#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/names.h"

// How a player of the zants game, who sees only the screen, picks where to throw the next bun. The scripted
// player and the child player both throw by it, each with his own eyes and aim.

namespace zv {

inline constexpr int zantsTryAgain = 197;
inline constexpr int zantsGone = 198;
inline constexpr ArtName zantsCook = "eatcook"_art;  // by the food pile, who offers the game

// Whether a bun at that place still lies on the cook's pile.
bool isPileBun(Point bun);

// Waits for the zants to crowd where one bun would catch enough of them, or until he is tired of waiting.
class BunThrower {
 public:
  // With a bun ready to throw, once a frame: where to throw it, if now.
  std::optional<Point> target(const std::vector<Point>& zants, int bunsOnPile);
  // Whenever no bun is ready.
  void wait() { waited_ = 0; }

 private:
  int waited_ = 0;
};

}  // namespace zv
