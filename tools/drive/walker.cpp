#include "drive/walker.h"

#include "drive/thumb.h"
#include "drive/walk_map.h"

namespace zv {
namespace {

constexpr int patience = 2400;  // frames: ten times the longest honest walk
constexpr int fewSteps = 3;

// Plans, follows the plan while the scene goes along with it, and plans again when something has moved.
class Walk {
 public:
  explicit Walk(Session& session)
      : session_(session),
        scene_(dynamic_cast<WalkScene*>(&session.scene())),
        switches_(session.switches()),
        thumb_(session) {}

  Stopped to(const std::function<bool(WalkMap&, Point)>& goal) {
    if (!scene_) return Stopped::NoWay;
    while (framesLeft_ > 0) {
      if (const auto stopped = interruption()) return *stopped;
      if (!scene_->walking()) {
        step({});
        continue;
      }
      WalkMap map(*scene_);
      const auto way = map.route(place(), [&](Point at) { return goal(map, at); });
      if (!way) return Stopped::NoWay;
      if (way->empty()) return Stopped::Arrived;
      follow(*way);
    }
    return Stopped::NoWay;
  }

  Stopped onto(const Node& target) {
    const Stopped stopped =
        to([&](WalkMap& map, Point at) { return !map.exitAt(at) && map.stepOnto(at, target); });
    if (stopped != Stopped::Arrived) return stopped;
    // A figure that moves as it stands may have drawn in by the time he gets there, so he steps again
    // while a step would still reach it.
    for (int tries = 0; tries < fewSteps; ++tries) {
      const std::optional<Point> way = WalkMap(*scene_).stepOnto(place(), target);
      if (!way || !stepAllTheWay(*way)) break;
    }
    return interruption().value_or(Stopped::Arrived);
  }

 private:
  Point place() const { return scene_->dood.position(); }

  std::optional<Stopped> interruption() const {
    if (session_.switches() != switches_) return Stopped::Scene;
    if (scene_->balloons.open()) return Stopped::Balloon;
    return std::nullopt;
  }

  // True if the whole step was taken, with nothing to stop it. A scene where he walks slowly takes more than
  // a frame over it, and a step that leaves the scene leaves no figure to ask where he is.
  bool stepAllTheWay(Point way) {
    const Point end = place() + way;
    for (Point before = place(); !interruption(); before = place()) {
      step(way);
      if (interruption() || place() == before) return false;
      if (place() == end) return true;
    }
    return false;
  }

  void follow(const std::vector<Point>& way) {
    for (const Point next : way) {
      step(next - place());
      if (interruption() || place() != next) return;
    }
  }

  void step(Point direction) {
    thumb_.steer(place(), direction);
    session_.frames();
    --framesLeft_;
  }

  Session& session_;
  const WalkScene* scene_;
  const int switches_;
  Thumb thumb_;
  int framesLeft_ = patience;
};

}  // namespace

Stopped walkInto(Session& session, const Rect& box) {
  return Walk(session).to([&](WalkMap&, Point at) { return box.strictlyContains(at); });
}

Stopped walkOnto(Session& session, const Node& target) { return Walk(session).onto(target); }

Stopped walkOut(Session& session, SceneId next) {
  return Walk(session).to([next](WalkMap& map, Point at) {
    const Exit* exit = map.exitAt(at);
    return exit && exit->to == next;
  });
}

}  // namespace zv
