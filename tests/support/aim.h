#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/library.h"
#include "shell/ids.h"

namespace zv {

// What a player can see of a battle between two frames.
struct Sighting {
  InstrumentId instrument;  // the one that fires next
  int framesToBeat;
  Point hero;
  double heroSpeed;
  Point gem;
  Point gemStep;
  Rect gemRange;  // where it turns back, as far as that has been seen
  std::vector<Rect> blockers;
  Point blockerOrigin;  // of the first
  Point chase;          // how fast that one homes in on the hero; blockers that don't, move with the gem
  std::vector<double> busyOnBeat;  // each x at which a threat will then be crossing the line of fire
  bool blockersWearOut = false;
};

// Where to be on the next beat, and where to draw a chasing blocker until it is time to go there.
struct Plan {
  Point stance;
  double lureY = 0;
  int impactFrame = 0;

  Point goal(Point hero, double speed, int framesToBeat) const;
};

// Works out where to shoot from. It knows each shot only from having watched it on a practice range.
class Aim {
 public:
  static constexpr Rect stances{320, 296, 488, 616};  // its right edge is at the wall

  explicit Aim(const Library& library) : library_(library) {}

  Plan plan(const Sighting& seen);

 private:
  // One frame of a flight from x 0.
  struct Moment {
    std::vector<Rect> live;
    std::vector<Rect> shown;
  };
  using Flight = std::vector<Moment>;

  const Flight& flightOf(InstrumentId instrument, double y);
  static double missOf(const Flight& flight, const Sighting& seen, Plan& plan);
  static double riskOf(const Flight& flight, const Sighting& seen, const Plan& plan);

  const Library& library_;
  std::map<std::pair<InstrumentId, double>, Flight> flights_;
  std::optional<Plan> last_;
};

}  // namespace zv
