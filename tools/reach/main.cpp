// `zelvane-reach [LAND | SCENE]`: from every arrival of every walk scene, or of one land's or one scene's,
// a child holds a finger on each exit, person and thing to pick up that a way leads to, and the figure walks
// there by the game's own steps, each go in a new game. Printed by land: the share he reaches by that one
// hold, and by a second go that first holds level with the target, then on it, or that steps round somebody
// who stood in the way; and a line for each one the first hold misses.

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

#include "drive/lands.h"
#include "reach/hold.h"

namespace {

using namespace zv;

constexpr int aimOneHold = 90;  // per cent

struct Tally {
  int targets = 0, byOne = 0, byTwo = 0;
  int roundSomeone = 0;  // of those by two, how many once he had stepped round someone on the way

  void operator+=(const Tally& other) {
    targets += other.targets;
    byOne += other.byOne;
    byTwo += other.byTwo;
    roundSomeone += other.roundSomeone;
  }
  int percent(int count) const { return targets ? 100 * count / targets : 100; }
  bool fair() const { return percent(byOne) >= aimOneHold && byTwo == targets; }
};

std::string placeText(Point place) {
  std::ostringstream text;
  text << '(' << place.x << ", " << place.y << ')';
  return text.str();
}

std::string roundText(const Tally& tally) {
  if (tally.roundSomeone == 0) return "";
  return "; " + std::to_string(tally.roundSomeone) +
         " of the second goes round someone who stands on the way";
}

// Every target from one arrival, each from a fresh arrival. A scene that puts him somewhere of its own is
// measured once from there.
Tally measure(SceneId id, Point arrival, bool freshStoryLeadsHere, std::vector<Point>& measured) {
  Tally tally;
  const Arrival visit = arrive(id, arrival, freshStoryLeadsHere);
  const std::string where = "  scene " + std::to_string(static_cast<int>(id)) + " from " + placeText(arrival);
  if (!visit.session) {
    std::cout << where << ": cannot walk there\n";
    return tally;
  }
  const WalkScene& scene = visit.scene();
  if (std::ranges::count(measured, scene.dood.position()) > 0) return tally;
  measured.push_back(scene.dood.position());
  if (!visit.storyTaken.empty()) {
    std::cout << where << ": measured with " << visit.storyTaken
              << " set, which the way he came in by needs\n";
  }
  for (const Target& target : openTargets(scene)) {
    ++tally.targets;
    const Reach got = reach(id, arrival, freshStoryLeadsHere, target);
    tally.byOne += got.byOne;
    tally.byTwo += got.byTwo;
    tally.roundSomeone += got.steppedRound.has_value();
    if (got.byOne) continue;
    std::cout << where << ", " << target.name << " at " << placeText(target.aim) << ": " << got.firstStop;
    if (got.steppedRound) {
      std::cout << "; the second go gets there round " << got.steppedRound->name << ", who stands there\n";
    } else {
      std::cout << (got.byTwo ? "; the second go gets there" : "; the second go: " + got.secondStop) << '\n';
    }
  }
  return tally;
}

}  // namespace

int main(int count, char** words) {
  const std::string only = count > 1 ? words[1] : "";
  std::cout << "A finger held on each target, from every arrival of every walk scene; aim: " << aimOneHold
            << "% by one hold, and all by two\n";
  Tally all;
  const std::vector<Place> freshlyReached = freshStoryLeadsTo();
  for (const SceneGroup& group : sceneGroups()) {
    SceneRegistry scenes;
    group.add(scenes);
    Tally land;
    for (const auto& [id, entry] : scenes.all()) {
      const bool chosen = only.empty() || only == group.name || only == std::to_string(static_cast<int>(id));
      if (!entry.walkable || !chosen) continue;
      std::vector<Point> measured;
      for (const Point arrival : entry.arrivals) {
        const bool fresh = std::ranges::count(freshlyReached, Place{id, arrival}) > 0;
        land += measure(id, arrival, fresh, measured);
      }
    }
    if (land.targets == 0) continue;
    std::cout << group.name << ": " << land.byOne << " of " << land.targets << " by one hold ("
              << land.percent(land.byOne) << "%), " << land.byTwo << " by two (" << land.percent(land.byTwo)
              << "%)" << roundText(land) << (land.fair() ? "" : "  << short of the aim") << std::endl;
    all += land;
  }
  std::cout << "all: " << all.byOne << " of " << all.targets << " by one hold (" << all.percent(all.byOne)
            << "%), " << all.byTwo << " by two (" << all.percent(all.byTwo) << "%)" << roundText(all) << '\n';
  return all.fair() ? 0 : 1;
}
