/*
 * Works out a full sailing chart for the boat in Happyland5 and steers by it to the village. The
 * chart first spreads out from the boat's place, noting how each place was reached, then follows
 * those notes back from the house to give every place that can get there a helm. The sailing loop
 * looks up the helm for the boat's present place once a frame.
 */
#pragma once

#include <map>
#include <vector>

#include "drive/thumb.h"
#include "lands/happid/happyland5.h"
#include "support/game_test.h"

namespace zv {

// Every place that the boat can get to from where it is, and the helm that leads from each towards the house.
class SeaChart {
 public:
  explicit SeaChart(const happyland5& map) {
    Node probes;
    // A boat of its own to try moves with, so that charting leaves the real one alone.
    Clip& boat = probes.make<Clip>(map.world.platform.display, "boaticon"_art);
    std::vector<Place> found{placeOf(map.Boaticon.position())}, home;
    std::map<Place, std::vector<std::pair<Place, Point>>> waysIn{{found[0], {}}};
    for (std::size_t next = 0; next < found.size(); ++next) {
      // A copy, since `found` grows inside this loop and a reference into it could be left
      // dangling.
      const Place here = found[next];
      boat.moveTo({here.first, here.second});
      if (touching(boat, map.waters.house)) {
        home.push_back(here);
        continue;
      }
      for (int way = 0; way < 9; ++way) {
        // Counts through the nine directions: way 0 gives (-1, -1), way 4 no move, way 5 (1, 0).
        const Point step = Point{way % 3 - 1, way / 3 - 1} * walkingSpeed;
        boat.moveTo({here.first, here.second});
        map.waters.sail(boat, step);
        const auto [there, isNew] = waysIn.try_emplace(placeOf(boat.position()));
        there->second.emplace_back(here, step);
        if (isNew) found.push_back(there->first);
      }
    }

    for (const Place& arrived : home) helm_[arrived] = {};
    for (std::size_t next = 0; next < home.size(); ++next) {
      for (const auto& [from, step] : waysIn[home[next]]) {
        // Only the first helm for a place is kept. As `home` is worked through in order of
        // distance, that one leads by the fewest steps.
        if (helm_.emplace(from, step).second) home.push_back(from);
      }
    }
    deadEnds = found.size() - home.size();
  }

  // Throws for a place that is not on the chart or is a dead end.
  Point helm(Point boat) const { return helm_.at(placeOf(boat)); }

  std::size_t deadEnds = 0;

 private:
  using Place = std::pair<double, double>;
  // Coordinates are compared exactly, so the boat must move in just the steps that the chart
  // tried.
  static Place placeOf(Point point) { return {point.x, point.y}; }

  std::map<Place, Point> helm_;
};

// From the boat map's opening balloon to the village.
inline void sailToTheVillage(Player& player) {
  player.listen();
  const auto& map = dynamic_cast<const happyland5&>(player.scene());
  const SeaChart chart(map);
  Thumb thumb(player);
  for (int frame = 0; frame < 1000 && player.world().scene == SceneId::Happyland5; ++frame) {
    thumb.steer(map.Boaticon.position(), chart.helm(map.Boaticon.position()));
    player.frames();
  }
}

}  // namespace zv
