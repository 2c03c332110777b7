#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

// How a player of the mud bath, who sees only the mud and what is rubbed clear of it, chooses where to rub
// next: long strokes across the bath until something shows through, then the mud round whatever shows, until
// the whole thing is out. The game's own scripted player and the child both rub by it, each with his own eyes
// and finger.

namespace zv {

class MudRubbing;

inline constexpr int mudOpening = 386;
inline constexpr int mudWon = 387;
inline constexpr int mudLost = 388;
inline constexpr int mudReplayOpening = 491;

// What the bath shows, cell by cell of the grid on which the mud comes off.
enum class MudCell : unsigned char { Mud, Thing, Bath };

struct MudSight {
  static constexpr int cell = 8, columns = 120, rows = 80;

  std::vector<MudCell> cells = std::vector<MudCell>(columns * rows, MudCell::Mud);

  // Bare bath off the grid.
  MudCell at(int column, int row) const;
  void set(int column, int row, MudCell what) { cells[row * columns + column] = what; }
  static Point middle(int column, int row) { return {column * cell + cell / 2.0, row * cell + cell / 2.0}; }
};

// The bath as it is drawn now.
MudSight sightOf(const MudRubbing& bath);

// Where to look first: strokes across the bath, one to a row, far enough apart that the thing cannot lie
// between two of them.
struct MudSearch {
  std::vector<double> rows;  // the y of each stroke, top to bottom
  double left, right;        // where every stroke begins and ends
};
// The chalice is 152 tall, and lies anywhere from y 80 to 624.
inline const MudSearch chaliceSearch{{176, 336, 496}, 136, 936};
// The replay's things lie from y 16 to 464. Most are over 50 tall, and are found on strokes a hundred apart;
// the strokes between them then find the two flat ones, 32 and 36 tall.
inline const MudSearch thingSearch{{40, 136, 232, 328, 424, 88, 184, 280, 376, 456}, 40, 920};

class MudRubber {
 public:
  static constexpr double stride = 40;  // points between two rubs of a stroke: the squares overlap a little

  explicit MudRubber(MudSearch search) : search_(std::move(search)) {}

  // Where the finger rubs next, given what is seen and where it has rubbed since (which the sight does not
  // yet show). Nothing while there is nothing to rub: the finger then holds still, which costs no charge.
  std::optional<Point> next(const MudSight& sight, const std::vector<Point>& since, Point finger) const;

 private:
  std::optional<Point> uncover(const MudSight& sight, Point finger) const;
  std::optional<Point> search(const MudSight& sight) const;

  MudSearch search_;
};

// Turns the aims into touches: a move while the next aim lies within a long stride of the finger, else the
// finger is lifted and put down there. It is never put down on the story's quit button, but slides onto it.
class MudFinger {
 public:
  enum class Touch { Hold, Move, Lift, Press };
  struct Step {
    Touch touch;
    Point at;
  };

  Step toward(std::optional<Point> aim);
  bool down() const { return down_; }
  Point at() const { return at_; }

 private:
  bool down_ = false;
  Point at_;
};

}  // namespace zv
