#pragma once

#include <array>
#include <deque>

#include "platform/clip.h"
#include "shell/walk/rules.h"

namespace zv {

// What the ghost maze and its time trial share: four gems to take in the dark, and a ghost that walks the
// player's own path a fixed number of moves behind him. It walks only when he does, so standing still holds
// it where it is, and it goes through walls only where he went through the gaps in them.
class GhostMaze {
 public:
  static constexpr Point fromEast{880, 264};
  static constexpr Point fromWest{80, 368};
  // Where he leaves, toward the Feard hall and the last corridor.
  static constexpr Rect westDoorway = leftEdge(328, 416);
  static constexpr Rect eastDoorway = rightEdge(224, 312);
  static constexpr int gemCount = 4;
  // All along the outer walls.
  static constexpr Point gemPlaces[gemCount] = {{48, 248}, {880, 40}, {600, 40}, {336, 560}};
  // The ghost starts beyond the edge that he came in by, so many moves away, and comes in after him.
  static constexpr int lagFromEast = 19;
  static constexpr int lagFromWest = 27;

  // The ghost comes in after him from the side of `entry`.
  explicit GhostMaze(const Display& display, Point entry);

  std::array<Clip, gemCount> Gems;
  Clip Ghost;
  int gems = gemCount;  // still to take

  // Takes each gem that he touches, and says how many he took.
  int takeGems(const Node& figure);
  bool haunts(const Node& figure) const;
  // Once for each frame on which he tried to walk, with how far he got on each axis, which may be nowhere.
  // The ghost makes the move that he made that many moves ago.
  void follow(Point moved);

 private:
  std::deque<Point> trail_;  // the ghost's moves to come, oldest first
};

}  // namespace zv
