#include "lands/feard/corridors_plan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "lands/feard/light.h"

namespace zv {
namespace {

constexpr double speed = 8;
constexpr double fingerAhead = 112;     // far enough that a late look never lets the figure catch up with it
constexpr double edgeOfTheScreen = 24;  // a touch that slips off the screen counts for nothing
constexpr double lookAhead = 48;        // where he will be in six steps, which is where he steers for

// The trail on each floor, from east to west: the height of the way at each bend.
struct Bend {
  double x, y;
};
const std::map<SceneId, std::vector<Bend>> trails = {
    {SceneId::Feard2, {{960, 320}, {448, 320}, {400, 272}, {280, 272}, {248, 304}, {-100, 304}}},
    {SceneId::Feard3, {{960, 320}, {840, 336}, {536, 336}, {488, 288}, {352, 288}, {304, 336}, {-100, 336}}},
    {SceneId::Feard4, {{960, 312}, {-100, 312}}},
    {SceneId::Feard5, {{960, 320}, {-100, 320}}},
    {SceneId::Feard6, {{960, 320}, {-100, 320}}},
};

double trailAt(SceneId corridor, double x) {
  const std::vector<Bend>& bends = trails.at(corridor);
  for (std::size_t next = 1; next < bends.size(); ++next) {
    const Bend& from = bends[next - 1];
    const Bend& to = bends[next];
    if (x < to.x) continue;
    return from.y + (to.y - from.y) * (from.x - x) / (from.x - to.x);
  }
  return bends.back().y;
}

// A skeleton's beat in the sweepers' hall, and the two lanes past it, along the walls.
struct Beat {
  double x, top, bottom;
};
constexpr Beat beats[] = {{680, 232, 344}, {320, 248, 328}};
constexpr double northLane = 256, southLane = 360;
constexpr double clearance = 52;   // between a skeleton's middle and his, one above the other
constexpr double besideBeat = 36;  // how near in x they touch
constexpr double approach = 168;   // how far before a beat he makes up his mind

// Where the skeleton will be after so many frames, pacing as it does.
double paced(double y, double step, const Beat& beat, double frames) {
  for (int frame = 0; frame < frames; ++frame) {
    y += step;
    if (y == beat.top || y == beat.bottom) step = -step;
  }
  return y;
}

}  // namespace

std::optional<Point> CorridorRun::aim(SceneId corridor, Point figure,
                                      const std::vector<Sweeper>& sweepers) const {
  if (!trails.contains(corridor)) return std::nullopt;
  double y = trailAt(corridor, figure.x - lookAhead);
  for (const Sweeper& sweeper : sweepers) {
    const double before = figure.x - sweeper.place.x;
    if (before < -besideBeat || before > approach) continue;
    const Lane lane = laneBy(sweeper, figure);
    y = lane.y;
    // Once he is at the beat it is too late to stop. Before it he waits, in the lane that he will take.
    if (lane.now || before <= besideBeat + speed) continue;
    if (std::abs(lane.y - figure.y) < speed / 2) return std::nullopt;
    return Point{figure.x, lane.y > figure.y ? figure.y + fingerAhead : figure.y - fingerAhead};
  }
  // Slanting across to the height that the way wants, or straight on along it.
  const double across = y - figure.y;
  const double ahead = std::min(fingerAhead, figure.x - edgeOfTheScreen);
  if (std::abs(across) < speed / 2) return Point{figure.x - ahead, y};
  return figure + Point{-ahead, across > 0 ? ahead : -ahead};
}

// The lane that stays clear of the skeleton for as long as he takes to go by it, if he can be in it in time;
// otherwise the one to wait in.
CorridorRun::Lane CorridorRun::laneBy(const Sweeper& sweeper, Point figure) const {
  const auto beat = std::ranges::find_if(beats, [&](const Beat& at) { return at.x == sweeper.place.x; });
  const bool nearerNorth = figure.y < (northLane + southLane) / 2;
  if (beat == std::end(beats) || sweeper.step == 0) return {nearerNorth ? northLane : southLane, false};
  const double before = figure.x - beat->x;
  const double arrives = std::max(0.0, (before - besideBeat) / speed);
  const double leaves = (before + besideBeat) / speed;
  double highest = 1e9, lowest = -1e9;
  for (double frame = arrives; frame <= leaves; ++frame) {
    const double y = paced(sweeper.place.y, sweeper.step, *beat, frame + lag_);
    highest = std::min(highest, y);
    lowest = std::max(lowest, y);
  }
  std::optional<double> waitIn;
  for (const double lane : {nearerNorth ? northLane : southLane, nearerNorth ? southLane : northLane}) {
    const bool clear = lane == southLane ? lowest <= lane - clearance : highest >= lane + clearance;
    if (!clear) continue;
    if (std::abs(lane - figure.y) / speed <= arrives) return {lane, true};
    if (!waitIn) waitIn = lane;
  }
  // The south lane is the one that opens longest.
  return {waitIn.value_or(southLane), false};
}

std::vector<Sweeper> SweeperWatch::look(Point figure, const std::vector<Point>& skeletons) {
  std::vector<Sweeper> seen;
  const Point lamp = figure + flashlightHeld;
  for (std::size_t which = 0; which < skeletons.size(); ++which) {
    const Point now = skeletons[which];
    const bool lit = std::hypot(now.x - lamp.x, now.y - lamp.y) < CorridorRun::seenWithin;
    if (lit) seen.push_back({now, which < last_.size() ? now.y - last_[which].y : 0});
  }
  last_ = skeletons;
  return seen;
}

}  // namespace zv
