#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lands/partopia/dumpster_game.h"

// How somebody digging in the dumpster, who sees only the heap, dresses the form as the page asks. The
// scripted player and the child player both dig by it, each with his own eyes and finger.

namespace zv {

inline constexpr int dumpStoryRequests = 128, dumpReplayRequests = 456;
inline constexpr int dumpWrong = 133, dumpRight = 134, dumpMelted = 137;

// A piece as it was seen: the picture that gives its shape, where it lay, and what it is.
struct HeapPiece {
  const Clip* clip;
  Point at;
  DumpsterGame::Kind kind;
  std::string style;
};
using HeapSight = std::vector<HeapPiece>;  // the heap as it was drawn, bottom to top

// The eyes and the finger that the digging goes by. A press slips as the finger does; its moves keep it.
class DiggingHands {
 public:
  virtual ~DiggingHands() = default;
  virtual const HeapSight& seen() const = 0;
  virtual void frames(int count) = 0;
  virtual void press(Point aimedAt) = 0;
  virtual void move(Point aimedAt) = 0;
  virtual void release() = 0;
  // The game is judged, or the ice has melted, or the try is over.
  virtual bool over() const = 0;
  virtual double uniform() = 0;  // for where he throws a garment aside
};

class Dresser {
 public:
  // `request` as the page shows it; `wrongly` dresses a look that it does not ask for.
  Dresser(DiggingHands& hands, int lag, int request, bool wrongly)
      : hands_(hands), lag_(lag), request_(request), wrongly_(wrongly) {}

  void play();
  // Digs `piece` out and drags it until its top left is at `to`. False if it was never grabbed.
  bool bring(const Clip& piece, Point to);

 private:
  const HeapSight& seen() const { return hands_.seen(); }
  void frames(int count = 1);
  const HeapPiece* find(const Clip& clip) const;
  bool fits(DumpsterGame::Kind kind, const std::string& style) const;
  bool on(const HeapPiece& piece, Point point) const;
  std::optional<Point> grabPoint(const HeapPiece& piece) const;
  void step();
  void uncover(const HeapPiece& under);
  void drag(const HeapPiece& piece, Point grab, Point to);

  DiggingHands& hands_;
  int lag_;
  int request_;
  bool wrongly_;
  Point thumb_{480, 320};
  int frames_ = 0;
};

}  // namespace zv
