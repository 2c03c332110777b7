// `zelvane-reach [LAND | SCENE]`: from every arrival of every walk scene, or of one land's or one scene's,
// a child holds a finger on each exit, person and thing to pick up that a way leads to, and the figure walks
// there by the game's own steps, each go in a new game. Printed by land: the share he reaches by that one
// hold, and by a second go that first holds level with the target, then on it, or that steps round somebody
// who stood in the way; and a line for each one the first hold misses. The scenes where finding the way is
// the game itself are counted apart, as puzzles, and each share is printed with them and without them.

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "drive/lands.h"
#include "reach/hold.h"

namespace {

using namespace zv;

constexpr int aimOneHold = 90;  // per cent

// Scenes whose walls are the puzzle: a child is meant to find the way round, not walk straight there.
struct Puzzle {
  SceneId scene;
  std::string_view name;
};
constexpr Puzzle puzzles[] = {
    {SceneId::Feard2, "the gorg chase's first corridor"},
    {SceneId::Feard3, "the gorg chase's second corridor"},
    {SceneId::Feard4, "the gorg chase's third corridor"},
    {SceneId::Feard5, "the gorg chase's fourth corridor"},
    {SceneId::Feard6, "the gorg chase's fifth corridor"},
    {SceneId::Feard7, "the ghost maze"},
    {SceneId::Warzone, "the war zone's sandbags"},
    {SceneId::Cave, "the cave's push puzzle"},
};

const Puzzle* puzzleOf(SceneId id) {
  const auto found = std::ranges::find(puzzles, id, &Puzzle::scene);
  return found == std::end(puzzles) ? nullptr : found;
}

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

std::string shares(const Tally& tally) {
  return std::to_string(tally.byOne) + " of " + std::to_string(tally.targets) + " by one hold (" +
         std::to_string(tally.percent(tally.byOne)) + "%), " + std::to_string(tally.byTwo) + " by two (" +
         std::to_string(tally.percent(tally.byTwo)) + "%)";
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
    } else if (got.keptClearOf) {
      std::cout << "; the second go gets there keeping clear of " << got.keptClearOf->name
                << " from the start\n";
    } else if (got.clearedTheDoor) {
      std::cout << "; the second go gets there once clear of the door he came in by\n";
    } else {
      std::cout << (got.byTwo ? "; the second go gets there" : "; the second go: " + got.secondStop) << '\n';
    }
  }
  return tally;
}

// The walks and the puzzles of a land, or of the whole game, kept apart.
struct Tallies {
  Tally walks, puzzles;
  void operator+=(const Tallies& other) {
    walks += other.walks;
    puzzles += other.puzzles;
  }
  Tally all() const {
    Tally sum = walks;
    sum += puzzles;
    return sum;
  }
};

// The share with the puzzles and without them; the aim is judged without, since a puzzle's way round is
// the game.
void print(const std::string& name, const Tallies& tallies) {
  const Tally all = tallies.all();
  std::cout << name << ": " << shares(all) << roundText(all);
  if (tallies.puzzles.targets > 0) {
    std::cout << "; without the puzzles, " << shares(tallies.walks) << "; the puzzles alone, "
              << shares(tallies.puzzles);
  }
  std::cout << (tallies.walks.fair() ? "" : "  << short of the aim") << std::endl;
}

}  // namespace

int main(int count, char** words) {
  const std::string only = count > 1 ? words[1] : "";
  std::cout << "A finger held on each target, from every arrival of every walk scene; aim: " << aimOneHold
            << "% by one hold, and all by two, outside the puzzles\n";
  Tallies all;
  const std::vector<Place> freshlyReached = freshStoryLeadsTo();
  for (const SceneGroup& group : sceneGroups()) {
    SceneRegistry scenes;
    group.add(scenes);
    Tallies land;
    for (const auto& [id, entry] : scenes.all()) {
      const bool chosen = only.empty() || only == group.name || only == std::to_string(static_cast<int>(id));
      if (!entry.walkable || !chosen) continue;
      const Puzzle* puzzle = puzzleOf(id);
      if (puzzle) std::cout << "  scene " << static_cast<int>(id) << ", " << puzzle->name << ": a puzzle\n";
      std::vector<Point> measured;
      Tally& tally = puzzle ? land.puzzles : land.walks;
      for (const Point arrival : entry.arrivals) {
        const bool fresh = std::ranges::count(freshlyReached, Place{id, arrival}) > 0;
        tally += measure(id, arrival, fresh, measured);
      }
    }
    if (land.all().targets == 0) continue;
    print(group.name, land);
    all += land;
  }
  print("all", all);
  return all.walks.fair() ? 0 : 1;
}
