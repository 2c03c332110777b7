#include "lands/relaxia/mud_plan.h"

#include <cmath>
#include <limits>

#include "lands/relaxia/mud_rubbing.h"

namespace zv {
namespace {

// A rub takes three cells on each side of the finger's cell, counting that cell on the far side.
constexpr int reach = 3;
// How far round what shows he looks for mud that may still lie on it.
constexpr int widestRing = 3;
// The farthest a finger slides in a frame before he would rather lift it and put it down again.
constexpr double longestSlide = 64;
// The story's quit button and a slip round it, and where he puts his finger down instead.
constexpr Rect nearQuitButton{840, -40, 1000, 120};
constexpr Point besideQuitButton{824, 136};

int cellOf(double point) { return static_cast<int>(std::floor(point / MudSight::cell)); }

// The cells a rub with the finger in that cell takes away.
template <class Visit>
void eachRubbed(int column, int row, Visit visit) {
  for (int y = row - reach; y < row + reach; ++y) {
    for (int x = column - reach; x < column + reach; ++x) {
      if (x >= 0 && y >= 0 && x < MudSight::columns && y < MudSight::rows) visit(x, y);
    }
  }
}

bool nearThing(const MudSight& sight, int column, int row, int ring) {
  for (int y = row - ring; y <= row + ring; ++y) {
    for (int x = column - ring; x <= column + ring; ++x) {
      if (sight.at(x, y) == MudCell::Thing) return true;
    }
  }
  return false;
}

}  // namespace

MudCell MudSight::at(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns || row >= rows) return MudCell::Bath;
  return cells[row * columns + column];
}

// A cell shows the thing if the thing covers any of four points of it that mud does not hide.
MudSight sightOf(const MudRubbing& bath) {
  MudSight sight;
  const Node& thing = bath.hiddenThing();
  const Rect near = thing.bounds();
  for (int row = 0; row < MudSight::rows; ++row) {
    for (int column = 0; column < MudSight::columns; ++column) {
      const Point middle = MudSight::middle(column, row);
      if (bath.mud().leftAt(middle)) continue;
      bool shows = false;
      if (near.overlaps({middle.x - 4, middle.y - 4, middle.x + 4, middle.y + 4})) {
        for (const Point corner : {Point{-2, -2}, Point{2, -2}, Point{-2, 2}, Point{2, 2}})
          shows = shows || thing.covers(middle + corner);
      }
      sight.set(column, row, shows ? MudCell::Thing : MudCell::Bath);
    }
  }
  return sight;
}

std::optional<Point> MudRubber::next(const MudSight& seen, const std::vector<Point>& since,
                                     Point finger) const {
  // What he has rubbed since is as good as seen to be bare, if not quite where he meant.
  MudSight sight = seen;
  for (const Point rub : since) {
    eachRubbed(cellOf(rub.x), cellOf(rub.y), [&](int x, int y) {
      if (sight.at(x, y) == MudCell::Mud) sight.set(x, y, MudCell::Bath);
    });
  }
  for (const MudCell cell : sight.cells) {
    if (cell == MudCell::Thing) return uncover(sight, finger);
  }
  return search(sight);
}

// The mud round what shows, where the most of it lies within one rub, and the nearest such place first.
std::optional<Point> MudRubber::uncover(const MudSight& sight, Point finger) const {
  for (int ring = 1; ring <= widestRing; ++ring) {
    std::vector<bool> edge(sight.cells.size(), false);
    int nearest = -1;
    double nearestDistance = std::numeric_limits<double>::max();
    for (int row = 0; row < MudSight::rows; ++row) {
      for (int column = 0; column < MudSight::columns; ++column) {
        if (sight.at(column, row) != MudCell::Mud || !nearThing(sight, column, row, ring)) continue;
        edge[row * MudSight::columns + column] = true;
        const Point middle = MudSight::middle(column, row);
        const double distance = std::hypot(middle.x - finger.x, middle.y - finger.y);
        if (distance < nearestDistance)
          nearestDistance = distance, nearest = row * MudSight::columns + column;
      }
    }
    if (nearest < 0) continue;

    const int column = nearest % MudSight::columns, row = nearest / MudSight::columns;
    int best = -1, bestCount = -1;
    // Every rub that takes that cell, and of them the one that takes most of the rest.
    for (int y = row - reach + 1; y <= row + reach; ++y) {
      for (int x = column - reach + 1; x <= column + reach; ++x) {
        int count = 0;
        eachRubbed(x, y, [&](int cx, int cy) { count += edge[cy * MudSight::columns + cx] ? 1 : 0; });
        if (count > bestCount) bestCount = count, best = y * MudSight::columns + x;
      }
    }
    return MudSight::middle(best % MudSight::columns, best / MudSight::columns);
  }
  return std::nullopt;
}

// Along the strokes, back and forth, to the first place where the mud is still whole.
std::optional<Point> MudRubber::search(const MudSight& sight) const {
  for (std::size_t stroke = 0; stroke < search_.rows.size(); ++stroke) {
    const double y = search_.rows[stroke];
    const double length = search_.right - search_.left;
    const int steps = static_cast<int>(std::ceil(length / stride));
    for (int step = 0; step <= steps; ++step) {
      const double along = std::min(step * stride, length);
      const double x = stroke % 2 == 0 ? search_.left + along : search_.right - along;
      if (sight.at(cellOf(x), cellOf(y)) == MudCell::Mud) return Point{x, y};
    }
  }
  // Nothing showed on any stroke: the mud that is left, nearest the top left.
  for (int row = 0; row < MudSight::rows; ++row) {
    for (int column = 0; column < MudSight::columns; ++column) {
      if (sight.at(column, row) == MudCell::Mud) return MudSight::middle(column, row);
    }
  }
  return std::nullopt;
}

MudFinger::Step MudFinger::toward(std::optional<Point> aim) {
  if (!aim) return {Touch::Hold, at_};
  const bool near = std::hypot(aim->x - at_.x, aim->y - at_.y) <= longestSlide;
  if (down_ && (near || nearQuitButton.contains(*aim))) {
    // Onto the button only by sliding, a long stride at a time.
    const Point step = *aim - at_;
    const double length = std::hypot(step.x, step.y);
    at_ = length <= longestSlide ? *aim : at_ + step * (longestSlide / length);
    return {Touch::Move, at_};
  }
  if (down_) {
    down_ = false;
    return {Touch::Lift, at_};
  }
  down_ = true;
  at_ = nearQuitButton.contains(*aim) ? besideQuitButton : *aim;
  return {Touch::Press, at_};
}

}  // namespace zv
