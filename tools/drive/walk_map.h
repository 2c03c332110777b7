#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shell/walk/walk_scene.h"

namespace zv {

// Where the figure can go in a walk scene as it now stands, with what he now carries. It probes the real art
// with clips of its own and changes nothing.
class WalkMap {
 public:
  enum class Furniture { Stays, GivesWay };
  using Goal = std::function<bool(Point)>;

  explicit WalkMap(const WalkScene& scene, Furniture furniture = Furniture::Stays);

  bool figureClear(Point place);
  bool figureTouches(Point place, const Node& target);
  // A single step from `place` that brings the figure onto `target`.
  std::optional<Point> stepOnto(Point place, const Node& target);
  const Exit* exitAt(Point place) const;

  // Every place on the grid of steps that can be walked to. A way ends at an exit, or a little off the
  // screen.
  std::vector<Point> reachable(Point from);
  // The places after `from` on a shortest way to the goal.
  std::optional<std::vector<Point>> route(Point from, const Goal& goal);

 private:
  struct Visit {
    Point place;
    std::size_t cameFrom;
  };
  // Breadth first; the last visit is the goal, if one was met.
  std::vector<Visit> search(Point from, const Goal& goal);
  bool itemClear(Point place);

  const WalkScene& scene_;
  Node probes_;
  Clip figure_;
  std::optional<Clip> item_;
  std::vector<const Node*> stopFigure_;
  std::vector<const Node*> stopItem_;
};

}  // namespace zv
