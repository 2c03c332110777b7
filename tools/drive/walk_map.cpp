/*
 * Works out where the figure can walk by moving probe clips over the scene's bodies, one step at a
 * time. The constructor lists the bodies that stop the figure and those that stop the carried
 * item; `search` then spreads out from the start, and `reachable` and `route` read its visits. The
 * lists hold pointers into the scene and are not renewed, so a map is good only while the scene
 * stays as it was.
 */
#include "drive/walk_map.h"

#include <algorithm>

namespace zv {
namespace {

constexpr Point straightSteps[] = {{8, 0}, {-8, 0}, {0, 8}, {0, -8}};
constexpr Point allSteps[] = {{8, 0}, {-8, 0}, {0, 8}, {0, -8}, {8, 8}, {8, -8}, {-8, 8}, {-8, -8}};
constexpr Rect searched{-48, -48, 1008, 688};

// What a search knows of each place, found when it is first asked for.
class Grid {
 public:
  struct Cell {
    bool probed = false, figureClear = false, itemClear = false, visited = false;
  };

  // All places of one search lie whole steps apart, so each has its own cell even when the start
  // is off the grid and the division is cut to a whole number.
  Cell& at(Point place) {
    const Point cell = (place - searched.topLeft()) * (1 / walkingSpeed);
    return cells_[static_cast<int>(cell.y) * columns + static_cast<int>(cell.x)];
  }

 private:
  // One more than the width holds, for places on the far edge: at a speed of 8, x = 1008 gives
  // column 132, the 133rd.
  static constexpr int columns = static_cast<int>(searched.width() / walkingSpeed) + 1;
  static constexpr int rows = static_cast<int>(searched.height() / walkingSpeed) + 1;
  std::vector<Cell> cells_ = std::vector<Cell>(columns * rows);
};

bool touchesAny(const Node& probe, const std::vector<const Node*>& bodies) {
  return std::ranges::any_of(bodies, [&](const Node* body) { return touching(probe, *body); });
}

}  // namespace

WalkMap::WalkMap(const WalkScene& scene, Furniture furniture)
    : scene_(scene), figure_(scene.world.platform.display, "guy"_art) {
  // The probe must be as large as the figure in this scene, or its touches would differ.
  figure_.scaleX = scene.dood.scaleX;
  figure_.scaleY = scene.dood.scaleY;
  probes_.add(figure_);
  if (const Clip* carried = scene.carriedHere()) {
    probes_.add(item_.emplace(scene.world.platform.display, ArtName{carried->symbol().name}));
  }

  for (const WalkScene::PlacedBlocker& blocker : scene.blockers()) {
    if (blocker.givesWay && furniture == Furniture::GivesWay) continue;
    if (blocker.stops(Mover::Figure)) stopFigure_.push_back(blocker.body);
    if (blocker.stops(Mover::Item)) stopItem_.push_back(blocker.body);
  }
  if (furniture == Furniture::GivesWay) return;
  for (const ItemId item : scene.items.here()) {
    // An item he already touches does not count, or every place near it would be closed and he
    // could not walk off it.
    if (!touching(scene.dood, scene.items.clip(item))) stopFigure_.push_back(&scene.items.clip(item));
  }
}

bool WalkMap::figureClear(Point place) {
  figure_.moveTo(place);
  return !touchesAny(figure_, stopFigure_);
}

bool WalkMap::itemClear(Point place) {
  // With empty hands there is nothing to catch on a wall.
  if (!item_) return true;
  item_->moveTo(place + scene_.world.carryOffset());
  return !touchesAny(*item_, stopItem_);
}

bool WalkMap::figureTouches(Point place, const Node& target) {
  figure_.moveTo(place);
  return touching(figure_, target);
}

std::optional<Point> WalkMap::stepOnto(Point place, const Node& target) {
  for (const Point step : straightSteps) {
    if (figureTouches(place + step, target)) return step;
  }
  return std::nullopt;
}

const Exit* WalkMap::exitAt(Point place) const {
  for (const Exit& exit : scene_.exits()) {
    if (exit.zone.strictlyContains(place) && holds(exit.when)) return &exit;
  }
  return nullptr;
}

std::vector<WalkMap::Visit> WalkMap::search(Point from, const Goal& goal) {
  std::vector<Visit> visits{{from, 0}};
  // A start at the goal needs no steps, and one outside the searched area has no cell in the grid.
  if (goal(from) || !searched.contains(from)) return visits;

  Grid grid;
  // Touch tests are made once for each place, however many neighbours ask about it.
  const auto probe = [&](Point place) -> Grid::Cell& {
    Grid::Cell& cell = grid.at(place);
    if (!cell.probed) cell = {true, figureClear(place), itemClear(place)};
    return cell;
  };
  probe(from).visited = true;

  for (std::size_t next = 0; next < visits.size(); ++next) {
    const Point here = visits[next].place;
    // Entering an exit ends a way, so nothing is searched beyond it. The start is excepted, since
    // he may be standing in one.
    if (next > 0 && exitAt(here)) continue;
    // If the item is already caught where he stands, it is ignored for the steps from here, so
    // that he can get free.
    const bool itemStuck = !probe(here).itemClear;
    const auto open = [&](Point place) {
      return probe(place).figureClear && (itemStuck || probe(place).itemClear);
    };

    for (const Point step : allSteps) {
      const Point there = here + step;
      if (!searched.contains(there) || probe(there).visited || !open(there)) continue;
      // The first part of a step is taken alone.
      const bool acrossFirst = scene_.axisOrder() == AxisOrder::AcrossFirst;
      // From (100, 100) to (108, 92), going across first, (108, 100) must be open too.
      if (step.x != 0 && step.y != 0 && !open(acrossFirst ? Point{there.x, here.y} : Point{here.x, there.y}))
        continue;
      probe(there).visited = true;
      visits.push_back({there, next});
      if (goal(there)) return visits;
    }
  }
  return visits;
}

std::vector<Point> WalkMap::reachable(Point from) {
  std::vector<Point> places;
  for (const Visit& visit : search(from, [](Point) { return false; })) places.push_back(visit.place);
  return places;
}

std::optional<std::vector<Point>> WalkMap::route(Point from, const Goal& goal) {
  const std::vector<Visit> visits = search(from, goal);
  // The search stops at the goal, so if the last visit is not the goal, none was met.
  if (!goal(visits.back().place)) return std::nullopt;
  std::vector<Point> way;
  // Follows the visits back from the goal. Index 0 is the start, which is left out, so a start at
  // the goal gives an empty way.
  for (std::size_t at = visits.size() - 1; at != 0; at = visits[at].cameFrom) way.push_back(visits[at].place);
  std::ranges::reverse(way);
  return way;
}

}  // namespace zv
