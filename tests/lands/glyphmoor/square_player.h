#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "support/game_test.h"

// Players of the statue square and the blueprint puzzle, who only watch the screen and touch it.

namespace zv {

// Puts the blueprint's fragments together the way a child does: looks, then touches a quarter of a second
// later and a little off. A touch lands anywhere within `aimError` points of where it was meant.
class BlueprintHand {
 public:
  BlueprintHand(Player& player, std::uint64_t seed, int lagFrames = 6, double aimError = 16);

  // From the opening balloon until every fragment sits. False if it is still at it after `mostFrames`.
  bool solve(int mostFrames = 24 * 120);
  // Seats the one fragment of that number, from anywhere in the puzzle. False if it could not.
  bool seat(int piece, int mostFrames = 24 * 60);

  void closeOpening();
  // Takes hold of the fragment and drags it until its origin is at `place`, as near as the hand can.
  void drop(int piece, Point place);
  void pressExit() { tapNear(exitButton); }
  // Turns and mirrors the fragment that the buttons act on until it stands upright.
  void straighten(int piece);

  static constexpr Point exitButton{80, 80};

  const Clip& piece(int number) const;
  // Clicked into its place.
  bool sits(int number) const;

 private:
  // A point well inside what the fragment shows, where no loose fragment of a higher number lies.
  std::optional<Point> handleOf(int number) const;
  Point off(Point aim);
  void tapNear(Point aim);
  void look() { player_.frames(lag_); }

  Player& player_;
  std::mt19937 dice_;
  int lag_;
  double aimError_;
};

// With the statue piece in hand: walks up to H, gives it to him and closes his balloon. Ends at the puzzle's
// opening balloon.
void handHThePiece(Player& player);
// From the puzzle's opening balloon back to the square, with the statue standing.
void solveBlueprint(Player& player);
// Walks to the chalice that lies on the square once the statue stands.
void takeGlyphmoorChalice(Player& player);
// Walks out of the square by the way that leads to `next`: the gate, A's room or the crossroads.
void crossSquareTo(Player& player, SceneId next);

}  // namespace zv
