#include "reach/hold.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "drive/walk_map.h"
#include "shell/steering.h"
#include "story/houseint.h"
#include "support/arrange.h"

namespace zv {
namespace {

constexpr int settlingFrames = 240;
constexpr int patienceFrames = 360;  // three times across the screen
// A child lifts his finger once the figure has stood for half a second, which is before the hold opens the
// menu.
constexpr int stillFrames = 12;
constexpr Rect fingerReach{1, 1, 959, 639};
// A door that takes only a step onto its line, or a shallow doorway whose zone lies on its steps, stands in a
// wall that faces the player, so it is drawn above its line, and from in front that is where the finger is
// held. From straight behind the building, what a child sees of the door is its step in front, and he holds
// there, a step clear of the zone, since the figure stops once within a step of the finger.
constexpr double doorHeight = 24;
constexpr double thinZone = 20;

Point aimAt(const Rect& zone, Point from) {
  Point aim = zone.intersection(fingerReach).centre();
  if (zone.height() >= thinZone) return aim;
  const bool behind = from.y < zone.top && from.x > zone.left && from.x < zone.right;
  aim.y = behind ? zone.bottom + walkingSpeed : aim.y - doorHeight;
  return aim;
}

// The height a child walks to before he turns to the target. A door held on above its line is walked to at
// its step in front, as he walks along a building's front to its door and not into the wall beside it; he
// holds a step further on, since the figure stops once within a step of the finger.
// A road off the top or the bottom of the screen is walked to at its mouth, two steps short of it, as he
// walks along the floor and not along the screen's edge, where what stands against it stops him.
double levelOf(const WalkScene& scene, const Target& target) {
  if (target.kind != Target::Kind::Exit) return target.aim.y;
  const Rect& zone = scene.exits()[target.index].zone;
  const bool heldAbove = zone.height() < thinZone && target.aim.y < zone.top;
  if (heldAbove || zone.top < fingerReach.top) return zone.bottom + 2 * walkingSpeed;
  if (zone.bottom > fingerReach.bottom) return zone.top - 2 * walkingSpeed;
  return target.aim.y;
}

std::string placeText(Point place) {
  std::ostringstream text;
  text << '(' << place.x << ", " << place.y << ')';
  return text.str();
}

std::string nameOf(const Node& body) {
  const auto* clip = dynamic_cast<const Clip*>(&body);
  return clip ? clip->symbol().name : "a group";
}

const Node* bodyOf(const WalkScene& scene, const Target& target) {
  switch (target.kind) {
    case Target::Kind::Exit:
      return nullptr;
    case Target::Kind::Person:
      return scene.blockers()[target.index].body;
    case Target::Kind::Trigger:
      return scene.triggers()[target.index].body;
    case Target::Kind::Item:
      return &scene.items.clip(static_cast<ItemId>(target.index));
  }
  return nullptr;
}

bool open(const Exit& exit) { return holds(exit.when) && (!exit.gate || holds(exit.gate->open)); }

bool onDisplay(const Node& body) { return body.parent() && body.visible; }

// The blocker that a step of the figure from where he stands towards the finger runs into.
const Node* blockerInTheWay(const WalkScene& scene, Point finger) {
  const Point step = stepTowards(finger - scene.dood.position(), Ways::Eight);
  Node probes;
  Clip& figure = probes.make<Clip>(scene.world.platform.display, "guy"_art, scene.dood.position());
  figure.scaleX = scene.dood.scaleX;
  for (const Point part : {Point{step.x, 0}, Point{0, step.y}}) {
    if (part == Point{}) continue;
    figure.moveTo(scene.dood.position() + part);
    for (const auto& blocker : scene.blockers()) {
      if (blocker.stops(Mover::Figure) && touching(figure, *blocker.body)) return blocker.body;
    }
  }
  return nullptr;
}

std::string blockedBy(const WalkScene& scene, Point finger) {
  if (const Node* body = blockerInTheWay(scene, finger)) return nameOf(*body);
  return stepTowards(finger - scene.dood.position(), Ways::Eight) == Point{} ? "under the finger"
                                                                             : "nothing in the way";
}

// The thing in the way whose touch opened a balloon, such as a counter that opens its shop.
std::optional<Person> thingTouched(const WalkScene& scene, Point finger) {
  const Node* body = blockerInTheWay(scene, finger);
  if (!body) return std::nullopt;
  return Person{nameOf(*body), body->bounds()};
}

// The person, other than the target, whom the figure touches or would touch with a step any way.
std::optional<Person> personMet(const WalkScene& scene, const Target& target) {
  WalkMap map(scene);
  const Point place = scene.dood.position();
  const Node* aimedAt = bodyOf(scene, target);
  for (const auto& blocker : scene.blockers()) {
    if (blocker.talks.empty() || blocker.body == aimedAt || !onDisplay(*blocker.body)) continue;
    for (const double x : {-walkingSpeed, 0.0, walkingSpeed}) {
      for (const double y : {-walkingSpeed, 0.0, walkingSpeed}) {
        if (map.figureTouches(place + Point{x, y}, *blocker.body)) {
          return Person{nameOf(*blocker.body), blocker.body->bounds()};
        }
      }
    }
  }
  return std::nullopt;
}

class Go {
 public:
  Go(Session& session, const Target& target) : session_(session), target_(target) {
    const auto& scene = walkScene();
    if (target.kind == Target::Kind::Exit) exit_ = scene.exits()[target.index];
  }

  Outcome run(const std::vector<Point>& holds) {
    for (const Point finger : holds) {
      if (const auto outcome = holdAt(finger)) return *outcome;
    }
    const WalkScene& scene = walkScene();
    return {false,
            "stopped at " + placeText(scene.dood.position()) + ", against " + blockedBy(scene, lastFinger_)};
  }

 private:
  const WalkScene& walkScene() const { return dynamic_cast<const WalkScene&>(session_.scene()); }

  // An outcome once the go is decided, or nothing if he only stood still.
  std::optional<Outcome> holdAt(Point finger) {
    const bool onTarget = finger == target_.aim;
    session_.press(finger);
    std::optional<Outcome> outcome;
    Point last = walkScene().dood.position();
    for (int frame = 0, still = 0; frame < patienceFrames && still < stillFrames && !outcome; ++frame) {
      if (onTarget) finger = follow(finger);
      besideTrigger_ = withinAStepOfTrigger();
      session_.frames();
      outcome = decided(finger);
      if (outcome) break;
      const Point now = walkScene().dood.position();
      still = now == last ? still + 1 : 0;
      last = now;
    }
    session_.release();
    lastFinger_ = finger;
    return outcome;
  }

  // A finger held on someone who walks about follows him.
  Point follow(Point finger) {
    const Node* body = target_.kind == Target::Kind::Person ? bodyOf(walkScene(), target_) : nullptr;
    if (!body) return finger;
    const Point now = body->bounds().centre();
    if (now != finger) session_.move(now);
    return now;
  }

  std::optional<Outcome> decided(Point finger) {
    if (session_.switches() != switches_) {
      // A stair that takes him away as he touches it is reached by the step that leaves.
      const SceneId now = session_.world().scene;
      if (besideTrigger_ || (exit_ && now == exit_->to)) return Outcome{true, {}};
      return Outcome{.stop = "left for scene " + std::to_string(static_cast<int>(now)),
                     .metOnTheWay = {},
                     .leftFor = now};
    }
    const WalkScene& scene = walkScene();
    if (arrived(scene)) return Outcome{true, {}};
    if (scene.balloons.open() && wordsOfTargetSaid(scene)) return Outcome{true, {}};
    if (scene.balloons.open()) {
      return Outcome{.stop = "a balloon opened at " + placeText(scene.dood.position()) + ", from " +
                             blockedBy(scene, finger),
                     .metOnTheWay = personMet(scene, target_),
                     .touched = thingTouched(scene, finger)};
    }
    return std::nullopt;
  }

  // Two who say the same words, such as a man and his desk, are one to a child: whichever he walks into,
  // he hears what he came for.
  bool wordsOfTargetSaid(const WalkScene& scene) const {
    if (target_.kind != Target::Kind::Person) return false;
    const auto& aimedAt = scene.blockers()[target_.index];
    const auto saysToo = [&](BalloonId words) {
      return std::ranges::any_of(aimedAt.talks,
                                 [&](const Talk& talk) { return talk.balloon.number == words.number; });
    };
    for (const auto& blocker : scene.blockers()) {
      if (&blocker == &aimedAt) continue;
      for (std::size_t talk = 0; talk < blocker.talks.size(); ++talk) {
        if (blocker.said[talk] && saysToo(blocker.talks[talk].balloon)) return true;
      }
    }
    return false;
  }

  bool withinAStepOfTrigger() {
    if (target_.kind != Target::Kind::Trigger) return false;
    const WalkScene& scene = walkScene();
    const Node* body = bodyOf(scene, target_);
    if (!body || !body->parent()) return false;
    WalkMap map(scene);
    return map.figureTouches(scene.dood.position(), *body) || map.stepOnto(scene.dood.position(), *body);
  }

  bool arrived(const WalkScene& scene) {
    const Point place = scene.dood.position();
    if (exit_) return exit_->zone.strictlyContains(place);
    if (target_.kind == Target::Kind::Item && scene.world.inventory == static_cast<ItemId>(target_.index)) {
      return true;
    }
    const Node* body = bodyOf(scene, target_);
    if (!body || !body->parent()) return target_.kind != Target::Kind::Person;  // taken
    WalkMap map(scene);
    return map.figureTouches(place, *body) || map.stepOnto(place, *body);
  }

  Session& session_;
  const Target& target_;
  const int switches_ = session_.switches();
  std::optional<Exit> exit_;
  Point lastFinger_;
  bool besideTrigger_ = false;
};

// A new game in a fresh story.
std::unique_ptr<Session> freshGame() {
  auto session = std::make_unique<Session>();
  Random dice(1);
  shuffleStory(session->world(), dice, 0);
  return session;
}

// Enters the scene at the arrival and lets whatever opens on the way in be closed. A balloon that taps on its
// close area leave open asks something, and the only one that does at an arrival is the first room's question
// of how he likes to steer, which a child who holds his finger on things answers by touch.
WalkScene* settle(Session& session, SceneId id, Point arrival) {
  constexpr int tapsBeforeAnswering = 3;
  session.enter(id, arrival);
  int taps = 0;
  for (int frame = 0; frame < settlingFrames; ++frame) {
    auto* scene = dynamic_cast<WalkScene*>(&session.scene());
    if (!scene || scene->world.scene != id) return nullptr;
    if (scene->balloons.open()) {
      if (++taps > tapsBeforeAnswering) {
        session.tap(houseint::touchChoice.centre());
        taps = 0;
      } else {
        session.closeBalloon();
      }
    } else if (scene->dood.parent() && scene->walking()) {
      return scene;
    } else {
      taps = 0;
      session.frames();
    }
  }
  return nullptr;
}

// The way out that he stands on the edge of, or within `reach` of, as he arrives: the way he came in by.
const Exit* cameInBy(const WalkScene& scene, double reach = walkingSpeed) {
  const Point here = scene.dood.position();
  for (const Exit& exit : scene.exits()) {
    const Rect& zone = exit.zone;
    const double across = std::max({zone.left - here.x, here.x - zone.right, 0.0});
    const double down = std::max({zone.top - here.y, here.y - zone.bottom, 0.0});
    if (holds(exit.when) && std::hypot(across, down) <= reach) return &exit;
  }
  return nullptr;
}

// The first flag of the story, unset in a fresh one, that opens the gate of the exit: he can only have come
// in that way once the story had got so far.
const WorldKey* flagOpening(zelvane& world, const Exit& exit) {
  for (const WorldKey& key : worldKeys()) {
    const auto flag = valueAs<bool>(key.read(world));
    if (key.life != Life::Story || !flag || *flag) continue;
    key.write(world, true);
    const bool opens = open(exit);
    key.write(world, false);
    if (opens) return &key;
  }
  return nullptr;
}

}  // namespace

std::vector<Target> openTargets(const WalkScene& scene) {
  WalkMap map(scene, WalkMap::Furniture::GivesWay);
  const std::vector<Point> places = map.reachable(scene.dood.position());
  const auto reachable = [&](const Node& body) {
    return std::ranges::any_of(places, [&](Point at) { return !map.exitAt(at) && map.stepOnto(at, body); });
  };
  std::vector<Target> targets;
  for (std::size_t index = 0; index < scene.exits().size(); ++index) {
    const Exit& exit = scene.exits()[index];
    const bool found = std::ranges::any_of(places, [&](Point at) { return map.exitAt(at) == &exit; });
    if (!open(exit) || !found) continue;
    targets.push_back({Target::Kind::Exit, index, "the exit to " + std::to_string(static_cast<int>(exit.to)),
                       aimAt(exit.zone, scene.dood.position())});
  }
  for (std::size_t index = 0; index < scene.blockers().size(); ++index) {
    const auto& blocker = scene.blockers()[index];
    if (blocker.talks.empty() || !holds(blocker.when) || !onDisplay(*blocker.body)) continue;
    if (!reachable(*blocker.body)) continue;
    targets.push_back({Target::Kind::Person, index, nameOf(*blocker.body), blocker.body->bounds().centre()});
  }
  for (std::size_t index = 0; index < scene.triggers().size(); ++index) {
    const auto& trigger = scene.triggers()[index];
    if (!holds(trigger.when) || !onDisplay(*trigger.body) || !reachable(*trigger.body)) continue;
    targets.push_back({Target::Kind::Trigger, index, nameOf(*trigger.body), trigger.body->bounds().centre()});
  }
  for (const ItemId item : scene.items.here()) {
    const Clip& clip = scene.items.clip(item);
    if (!onDisplay(clip) || !reachable(clip)) continue;
    targets.push_back(
        {Target::Kind::Item, static_cast<std::size_t>(item), nameOf(clip), clip.bounds().centre()});
  }
  return targets;
}

std::vector<Place> freshStoryLeadsTo() {
  std::vector<Place> reached;
  const auto follow = [&](const Exit& exit) {
    const Place beyond{exit.to, exit.entry};
    if (std::ranges::count(reached, beyond) == 0) reached.push_back(beyond);
  };
  {
    const Arrival firstRoom = arrive(SceneId::HouseInt, houseint::arrivals[0]);
    if (!firstRoom.session) return reached;
    for (const Exit& exit : firstRoom.scene().exits()) follow(exit);
  }
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const Arrival visit = arrive(reached[next].scene, reached[next].at);
    if (!visit.session) continue;
    for (const Exit& exit : visit.scene().exits()) {
      if (open(exit)) follow(exit);
    }
  }
  return reached;
}

Arrival arrive(SceneId id, Point arrival, bool freshStoryLeadsHere) {
  Arrival visit{freshGame(), {}};
  const WalkScene* scene = settle(*visit.session, id, arrival);
  const Exit* wayIn = scene && !freshStoryLeadsHere ? cameInBy(*scene) : nullptr;
  if (wayIn && !open(*wayIn)) {
    if (const WorldKey* flag = flagOpening(visit.session->world(), *wayIn)) {
      visit = {freshGame(), std::string(flag->name)};
      flag->write(visit.session->world(), true);
      scene = settle(*visit.session, id, arrival);
    }
  }
  if (!scene) visit.session.reset();
  return visit;
}

Outcome hold(Session& session, const Target& target, const std::vector<Point>& holds) {
  return Go(session, target).run(holds);
}

std::vector<Point> roundAbout(const WalkScene& scene, const Person& person, const Target& target,
                              Round round) {
  if (round == Round::Level) return {levelWith(scene, target), target.aim};
  // Clear of him by half the figure and two steps, since the figure stops once within a step of the finger.
  constexpr double besideX = 16 + 2 * walkingSpeed, besideY = 24 + 2 * walkingSpeed;
  const Point here = scene.dood.position();
  const Rect& box = person.box;
  const Point towards = target.aim - here;
  const bool near = round == Round::NearSide;
  if (std::abs(towards.x) >= std::abs(towards.y)) {
    const bool above = (target.aim.y < box.centre().y) == near;
    const double y = above ? box.top - besideY : box.bottom + besideY;
    const double past = towards.x > 0 ? box.right + besideX : box.left - besideX;
    return {{here.x, y}, {past, y}, target.aim};
  }
  const bool left = (target.aim.x < box.centre().x) == near;
  const double x = left ? box.left - besideX : box.right + besideX;
  const double past = towards.y > 0 ? box.bottom + besideY : box.top - besideY;
  return {{x, here.y}, {x, past}, target.aim};
}

namespace {

Point levelFrom(const WalkScene& scene, Point here, const Target& target) {
  const Point above{here.x, levelOf(scene, target)};
  const bool otherWayOut = std::ranges::any_of(scene.exits(), [&](const Exit& exit) {
    return exit.zone.strictlyContains(above) && !exit.zone.strictlyContains(target.aim);
  });
  return otherWayOut ? Point{target.aim.x, here.y} : above;
}

// Once he has walked into someone, hears him out and steps round him, and round each other one he then walks
// into, as people who stand in a row across the way.
bool stepsRound(Session& session, SceneId id, const Target& target, Round round, Person met) {
  constexpr int mostPeopleInARow = 4;
  constexpr int mostPages = 8;
  for (int person = 0; person < mostPeopleInARow; ++person) {
    const auto* scene = dynamic_cast<const WalkScene*>(&session.scene());
    for (int page = 0; page < mostPages && scene && scene->balloons.open(); ++page) {
      session.closeBalloon();
      session.frames();
      scene = dynamic_cast<const WalkScene*>(&session.scene());
    }
    if (!scene || scene->world.scene != id || scene->balloons.open()) return false;
    const Outcome past = hold(session, target, roundAbout(*scene, met, target, round));
    if (past.reached) return true;
    if (!past.metOnTheWay) return false;
    met = *past.metOnTheWay;
  }
  return false;
}

// A go from a fresh arrival, held at each of `holds` in turn; when it walks him into someone, the child hears
// him out and steps round him from there, on the target's side, on the other, or level with it.
Reach secondGo(const Place& place, bool freshStory, const Target& target, const std::vector<Point>& holds) {
  Reach second;
  for (const Round round : {Round::NearSide, Round::FarSide, Round::Level}) {
    const Arrival visit = arrive(place.scene, place.at, freshStory);
    if (!visit.session) return second;
    const Outcome go = hold(*visit.session, target, holds);
    second.byTwo = go.reached;
    second.secondStop = go.stop;
    if (go.reached || !go.metOnTheWay) return second;
    if (stepsRound(*visit.session, place.scene, target, round, *go.metOnTheWay)) {
      return {.byTwo = true, .steppedRound = go.metOnTheWay};
    }
  }
  second.secondStop += "; stepping round him does not get there";
  return second;
}

// A child who walked straight back out by the door he came in by steps clear of it first, then holds on the
// target, or level with it and then on it.
Reach clearingTheDoor(const Place& place, bool freshStory, const Exit& door, const Target& target) {
  Reach second;
  const Arrival visit = arrive(place.scene, place.at, freshStory);
  if (!visit.session) return second;
  const WalkScene& scene = visit.scene();
  for (const Point clear : clearOf(door, scene.dood.position())) {
    for (const bool levelFirst : {false, true}) {
      std::vector<Point> holds{clear, target.aim};
      if (levelFirst) holds.insert(holds.begin() + 1, levelFrom(scene, clear, target));
      second = secondGo(place, freshStory, target, holds);
      if (second.byTwo) {
        second.clearedTheDoor = true;
        return second;
      }
    }
  }
  return second;
}

// A child whom someone or something he walked into took away, or kept from going on, keeps clear of him from
// the start on his second go: beside him, past him, then on the target.
Reach goingRound(const Place& place, bool freshStory, const Person& person, const Target& target) {
  Reach second;
  const Arrival visit = arrive(place.scene, place.at, freshStory);
  if (!visit.session) return second;
  for (const Round round : {Round::NearSide, Round::FarSide}) {
    second = secondGo(place, freshStory, target, roundAbout(visit.scene(), person, target, round));
    if (second.byTwo) {
      second.keptClearOf = person;
      return second;
    }
  }
  return second;
}

}  // namespace

Point levelWith(const WalkScene& scene, const Target& target) {
  return levelFrom(scene, scene.dood.position(), target);
}

std::vector<Point> clearOf(const Exit& door, Point from) {
  // Two steps clear of its zone, and one more, since the figure stops once within a step of the finger.
  constexpr double clear = 3 * walkingSpeed;
  const Rect& zone = door.zone;
  const bool level = from.y > zone.top && from.y < zone.bottom;
  const bool inLine = from.x > zone.left && from.x < zone.right;
  std::vector<Point> places;
  if (inLine) places.push_back({from.x, from.y < zone.top ? zone.top - clear : zone.bottom + clear});
  if (level) places.push_back({from.x < zone.left ? zone.left - clear : zone.right + clear, from.y});
  if (!level) {
    places.push_back({zone.left - clear, from.y});
    places.push_back({zone.right + clear, from.y});
  }
  if (!inLine) {
    places.push_back({from.x, zone.top - clear});
    places.push_back({from.x, zone.bottom + clear});
  }
  for (Point& place : places) {
    place = {std::clamp(place.x, fingerReach.left, fingerReach.right),
             std::clamp(place.y, fingerReach.top, fingerReach.bottom)};
  }
  return places;
}

Reach reach(SceneId id, Point arrival, bool freshStoryLeadsHere, const Target& target) {
  const Arrival first = arrive(id, arrival, freshStoryLeadsHere);
  if (!first.session) return {.firstStop = "cannot walk there", .secondStop = "cannot walk there"};
  // Taken before the go, which may take him into another scene. A scene may put him a step or two outside
  // the door he came in by, so that he does not walk straight back out.
  constexpr double besideADoor = 3 * walkingSpeed;
  const Exit* door = cameInBy(first.scene(), besideADoor);
  const std::optional<Exit> wayIn = door ? std::optional<Exit>(*door) : std::nullopt;
  const Point levelFirst = levelWith(first.scene(), target);
  const Outcome go = hold(*first.session, target, {target.aim});
  if (go.reached) return {.byOne = true, .byTwo = true};
  const Place place{id, arrival};
  Reach second;
  if (wayIn && go.leftFor == wayIn->to) {
    second = clearingTheDoor(place, freshStoryLeadsHere, *wayIn, target);
  } else if (go.metOnTheWay) {
    // Where someone stood in the way, he tries the same line again and steps round him.
    second = secondGo(place, freshStoryLeadsHere, target, {target.aim});
    if (!second.byTwo) second = goingRound(place, freshStoryLeadsHere, *go.metOnTheWay, target);
  } else {
    second = secondGo(place, freshStoryLeadsHere, target, {levelFirst, target.aim});
    if (!second.byTwo && go.touched) second = goingRound(place, freshStoryLeadsHere, *go.touched, target);
  }
  second.firstStop = go.stop;
  return second;
}

}  // namespace zv
