#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/session.h"
#include "shell/walk/walk_scene.h"

// A child who walks by holding a finger on what he wants: an exit, a person or a thing to pick up.

namespace zv {

// Something in a walk scene that the player walks to, found anew at each arrival by its place in the
// scene's lists.
struct Target {
  enum class Kind { Exit, Person, Trigger, Item };
  Kind kind;
  std::size_t index;  // among the scene's exits, blockers or triggers; for an item, its number
  std::string name;
  Point aim;  // where the finger is held
};

// What the scene offers as it stands that some way leads to: exits that are open, people, stairs and
// rewards, things lying on the floor.
std::vector<Target> openTargets(const WalkScene& scene);

// Someone who stands where his scene puts him.
struct Person {
  std::string name;
  Rect box;
};

struct Outcome {
  bool reached = false;
  std::string stop;  // where and why he stopped, if he did not get there
  // Someone other than the target whom the figure walked into on the way, so that his balloon opened.
  std::optional<Person> metOnTheWay;
  std::optional<SceneId> leftFor;  // the scene another way out took him to
  std::optional<Person> touched;   // what he walked into that opened a balloon, someone or something
};

struct Place {
  SceneId scene;
  Point at;
  bool operator==(const Place&) const = default;
};

// The arrivals that a fresh story leads to: out of the first room, as he leaves it once he has played it,
// and on by every way that is open in that story.
std::vector<Place> freshStoryLeadsTo();

// A new game, so that nothing of one go carries into the next, entered at the arrival as a child comes in,
// with whatever opens on the way in closed; in a fresh story, or, where that story does not lead there and
// the way he came in by is shut, taken on by the one flag that opens it (its name in `storyTaken`). Without
// a session if he cannot walk there.
struct Arrival {
  std::unique_ptr<Session> session;
  std::string storyTaken;
  WalkScene& scene() const { return dynamic_cast<WalkScene&>(session->scene()); }
};
Arrival arrive(SceneId id, Point arrival, bool freshStoryLeadsHere = true);

// Holds the finger at each of `holds` in turn, each until the figure stands still, and says whether he got to
// the target.
Outcome hold(Session& session, const Target& target, const std::vector<Point>& holds);

// A child who has walked into someone and heard him out steps round him, from where he stands: he holds
// beside him, on the side of the target or on the other, then past him, then on the target; or he holds level
// with the target first.
enum class Round { NearSide, FarSide, Level };
std::vector<Point> roundAbout(const WalkScene& scene, const Person& person, const Target& target,
                              Round round);

// Where a child holds first on his second go: at the target's height, straight up or down from the figure, or
// at its side where that would be another way out.
Point levelWith(const WalkScene& scene, const Target& target);

// Where a child who arrived beside the door he came in by, and walked straight back through it, holds first
// on his second go: clear of the door, straight away from it, or past either end of it, whichever side of it
// he stands on. Only the places he walks to without crossing the door.
std::vector<Point> clearOf(const Exit& door, Point from);

// How a child fares with one target from one arrival: a hold on it, and if that misses, a second go from a
// fresh arrival, level with it and then on it, or straight on it again if someone stood in the way; and on
// the second go, a child who walks into someone hears him out and steps round him.
struct Reach {
  bool byOne = false, byTwo = false;
  std::string firstStop, secondStop;   // why each go missed
  std::optional<Person> steppedRound;  // whom the second go got past
  bool clearedTheDoor = false;         // the second go first stepped clear of the door he came in by
  std::optional<Person> keptClearOf;   // whom, or what, the second go went round from the start
};
Reach reach(SceneId id, Point arrival, bool freshStoryLeadsHere, const Target& target);

}  // namespace zv
