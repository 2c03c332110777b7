#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/node.h"
#include "shell/balloons.h"

// The terms in which a walk scene states what is its own. An empty condition always holds.

namespace zv {

inline bool holds(const Condition& condition) { return !condition || condition(); }

// One thing that a character says, at most once a visit.
struct Talk {
  BalloonId balloon;
  Condition when;
  // A hand-over: said only while this item is carried, and also when the item itself touches him. He keeps
  // it.
  std::optional<ItemId> takes;
  Action then;  // as the balloon opens
  Action afterClose;
};

// A step of the figure, or of the item he carries, that ran into something.
struct Contact {
  Point step;  // along one axis; zero if the thing came to him
  bool byItem = false;
};

enum class Mover { Figure, Item };

// A wall, character, gate or piece of furniture. It counts only while it is on the display.
struct Blocker {
  Condition when;
  std::vector<Talk> talks;  // a touch opens the first that is due
  std::function<void(Contact)> onContact;
  bool stopsFigure = true;
  bool stopsItem = true;
  bool givesWay = false;  // it can be pushed aside, so a search for a way may go through it
  // Moves it ahead of a step that nothing else has stopped. If that answers true, the step stands.
  std::function<bool(Point)> shove;

  bool stops(Mover mover) const { return (mover == Mover::Item ? stopsItem : stopsFigure) && holds(when); }
};

// A reward, stair or switch that the figure walks onto.
struct Trigger {
  Condition when;
  Action onTouch;
  bool undoesStep = false;
  bool keepsStepAcross = false;  // of the undone step, only the part up or down goes back
};

// Where the pointer arrow stands. At 0 degrees it points right.
struct Pointing {
  Point place;
  double rotation = 0;
};

// An instrument or chalice lying on the floor.
struct Prize {
  Point place;
  std::optional<Pointing> arrow;
  Condition when;  // it can be taken
  Action then;     // it has been taken
  bool undoesStep = false;
  bool keepsStepAcross = false;
};

// Refuses an exit until it is open: with an info balloon, or with somebody's words and what he does as he
// says them. It refuses anew on every step into it.
struct Gate {
  Condition open;
  std::variant<InfoId, BalloonId> refusal;
  Action onRefusal;
};

struct Exit {
  Rect zone;  // the figure's origin must be strictly inside
  SceneId to;
  Point entry;
  std::optional<Gate> gate;
  Condition when;  // otherwise there is no such exit
  Action before;
  // In place of `entry`: where he stands, moved by this. For a room that sends him back where he went in.
  std::optional<Point> entryFromHere;
};

// Exit zones. Those at the edges lie just beyond the places where the player comes in.
inline constexpr double farOut = 10000;
constexpr Rect topEdge(double left, double right) { return {left, -farOut, right, 80}; }
constexpr Rect bottomEdge(double left, double right) { return {left, 560, right, farOut}; }
constexpr Rect leftEdge(double top, double bottom) { return {-farOut, top, 80, bottom}; }
constexpr Rect rightEdge(double top, double bottom) { return {880, top, farOut, bottom}; }
// The way out of a small room.
constexpr Rect below(double y) { return {-farOut, y, farOut, farOut}; }
// A door that takes only a step landing on its line.
constexpr Rect doorLine(double left, double right, double y) { return {left, y - 0.5, right, y + 0.5}; }

enum class Direction { Up, Down, Left, Right };

// Where the dorg comes up with a fetched item.
struct Dig {
  Point spot;
  Point landing;
  std::optional<Direction> push;  // of a player who stands in the way; by default away from the nearest edge

  Point pushStep() const;
};

}  // namespace zv
