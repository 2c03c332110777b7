// `zelvane-reach [LAND | SCENE]`: from every arrival of every walk scene, or of one land's or one scene's,
// a child holds a finger on each exit, person and thing to pick up that a way leads to, and the figure walks
// there by the game's own steps. Printed by land: the share he reaches by that one hold (also when he steps
// round somebody who stands on the way), and by a second go that first holds level with the target, then on
// it; and a line for each one missed or reached round somebody.

#include <algorithm>
#include <iostream>
#include <string>

#include "drive/lands.h"
#include "reach/hold.h"

namespace {

using namespace zv;

constexpr int aimOneHold = 90;  // per cent

struct Tally {
  int targets = 0, byOne = 0, byTwo = 0;
  int roundSomeone = 0;  // of those by one hold, how many once he had stepped round someone on the way

  void operator+=(const Tally& other) {
    targets += other.targets;
    byOne += other.byOne;
    byTwo += other.byTwo;
    roundSomeone += other.roundSomeone;
  }
  int percent(int count) const { return targets ? 100 * count / targets : 100; }
  bool fair() const { return percent(byOne) >= aimOneHold && byTwo == targets; }
};

std::ostream& operator<<(std::ostream& out, Point place) {
  return out << '(' << place.x << ", " << place.y << ')';
}

std::string roundText(const Tally& tally) {
  if (tally.roundSomeone == 0) return "";
  return "; " + std::to_string(tally.roundSomeone) +
         " of the one-hold ones round someone who stands on the way";
}

// Whether a child who walks into someone on the way, and hears him out, gets there by stepping round him:
// past him on the side of the target or on the other, or else level with the target and then on it; each
// from a fresh arrival.
bool stepsRound(Session& session, SceneId id, Point arrival, const Target& target) {
  for (const Round round : {Round::NearSide, Round::FarSide, Round::Level}) {
    const WalkScene* scene = arrive(session, id, arrival);
    if (!scene) return false;
    const Outcome first = hold(session, target, {target.aim});
    if (!first.metOnTheWay) return false;
    session.closeBalloon();
    if (scene->balloons.open() || &session.scene() != scene) return false;
    if (hold(session, target, roundAbout(*scene, *first.metOnTheWay, target, round)).reached) return true;
  }
  return false;
}

// Every target from one arrival, each from a fresh arrival. A scene that puts him somewhere of its own is
// measured once from there.
Tally measure(Session& session, SceneId id, Point arrival, std::vector<Point>& measured) {
  Tally tally;
  const WalkScene* scene = arrive(session, id, arrival);
  if (!scene) {
    std::cout << "  scene " << static_cast<int>(id) << " from " << arrival << ": cannot walk there\n";
    return tally;
  }
  if (std::ranges::count(measured, scene->dood.position()) > 0) return tally;
  measured.push_back(scene->dood.position());
  const std::vector<Target> targets = openTargets(*scene);
  for (const Target& target : targets) {
    ++tally.targets;
    scene = arrive(session, id, arrival);
    const Outcome first = hold(session, target, {target.aim});
    if (first.reached || (first.metOnTheWay && stepsRound(session, id, arrival, target))) {
      ++tally.byOne;
      ++tally.byTwo;
      if (!first.reached) {
        ++tally.roundSomeone;
        std::cout << "  scene " << static_cast<int>(id) << " from " << arrival << ", " << target.name
                  << " at " << target.aim << ": walked into " << first.metOnTheWay->name
                  << ", who stands there; stepping round him gets there\n";
      }
      continue;
    }
    scene = arrive(session, id, arrival);
    const Outcome second = hold(session, target, {levelWith(*scene, target), target.aim});
    tally.byTwo += second.reached;
    std::cout << "  scene " << static_cast<int>(id) << " from " << arrival << ", " << target.name << " at "
              << target.aim << ": " << first.stop
              << (second.reached ? "; the second go gets there" : "; the second go: " + second.stop) << '\n';
  }
  return tally;
}

}  // namespace

int main(int count, char** words) {
  const std::string only = count > 1 ? words[1] : "";
  std::cout << "A finger held on each target, from every arrival of every walk scene; aim: " << aimOneHold
            << "% by one hold, and all by two\n";
  Session session;
  Tally all;
  for (const SceneGroup& group : sceneGroups()) {
    SceneRegistry scenes;
    group.add(scenes);
    Tally land;
    for (const auto& [id, entry] : scenes.all()) {
      const bool chosen = only.empty() || only == group.name || only == std::to_string(static_cast<int>(id));
      if (!entry.walkable || !chosen) continue;
      std::vector<Point> measured;
      for (const Point arrival : entry.arrivals) land += measure(session, id, arrival, measured);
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
