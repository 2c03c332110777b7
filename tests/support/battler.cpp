/*
 * Plays a battle as a person would, by looking, aiming and steering a thumb, and is what tests use
 * to get through a stage. Each frame it notes what can be seen, lets Aim plan from a sighting that
 * is some frames old, bends the way around threats, and only then lets the session run on. What is
 * known of each stage's blockers and threats comes from a table of tactics. Earlier positions of
 * the gem and the threats are kept between frames, because their speeds are found by comparing.
 */
#include "support/battler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/alphabet.h"

namespace zv {
namespace {

// Blockers can stop a shot and count in Aim's risk; threats can touch the hero and are dodged. A
// stage without an entry gets neither.
Tactics tacticsFor(SceneId stage) {
  switch (stage) {
    case SceneId::Test1:
      return {.blockers = {"hapblock"_art}, .chase = {0, 1}, .slowed = "scaredguy"_art};
    case SceneId::Test2:
      return {.threats = {std::begin(alphabet), std::end(alphabet)}};
    case SceneId::Test3:
      return {.threats = {"bodyguard"_art}, .slowed = "slowguy"_art};
    case SceneId::Test4:
      return {.threats = {"spiceshad"_art}};
    case SceneId::Test5:
      return {.blockers = {"batt"_art}, .chase = {2, 2}, .threats = {"ghost"_art}};
    case SceneId::Test6:
      return {.threats = {"numbab"_art}, .threatPace = 8};
    case SceneId::Test7:
      return {.threats = {"techshot"_art}};
    case SceneId::Test8:
      return {.threats = {"crystal"_art}, .seeker = Seeker{"relaxbub"_art, 5, 16}};
    case SceneId::Test9:
      return {
          .blockers = {"k1"_art, "k2"_art, "k3"_art, "k4"_art, "k5"_art, "k6"_art, "k7"_art, "k8"_art,
                       "k9"_art, "k10"_art, "k11"_art, "k12"_art, "k13"_art, "k14"_art, "k15"_art, "k16"_art},
          .blockersWearOut = true};
    default:
      return {};
  }
}

constexpr double fullStep = 8;
constexpr int foresight = 12;  // frames for which a threat's course is foreseen

bool followsHero(InstrumentId instrument) {
  return instrument == InstrumentId::Sax || instrument == InstrumentId::Harp ||
         instrument == InstrumentId::Cello || instrument == InstrumentId::Voice;
}

// Less than half a step away counts as there. From 3 away a step of 8 would land 5 beyond, and he
// would swing to and fro.
Point stepToward(Point from, Point to) {
  const auto axis = [](double way) {
    return std::abs(way) < fullStep / 2 ? 0 : std::copysign(fullStep, way);
  };
  return {axis(to.x - from.x), axis(to.y - from.y)};
}

// Moves a seeker at `place` on by a frame. True if it then has the hero.
bool catches(const Seeker& seeker, double pace, Point& place, Point hero) {
  place.x += pace;
  if (place.y != hero.y) place.y += std::copysign(seeker.climb, hero.y - place.y);
  return std::abs(place.x - hero.x) < seeker.reach && std::abs(place.y - hero.y) < seeker.reach;
}

}  // namespace

// The scene must already be a stage, or the cast throws. The gem's place is taken now so that the
// first look finds no movement.
Battler::Battler(Session& session, Eyes eyes)
    : session_(session),
      stage_(dynamic_cast<const Stage&>(session.scene())),
      eyes_(eyes),
      tactics_(tacticsFor(session.world().scene)),
      gem_(stage_.gem().position()) {}

bool Battler::playFrame() {
  using enum Stage::Phase;
  if (stage_.phase() == Won || stage_.phase() == Lost) {
    thumb_.lift();
    return false;
  }
  if (session_.balloon() != 0) session_.closeBalloon();
  if (stage_.phase() == Running) {
    // With a lag of 10 frames the queue holds 11 sightings and the front one is 10 old; until it
    // fills, he reacts sooner.
    sightings_.push_back(look());
    while (std::ssize(sightings_) > eyes_.lagFrames + 1) sightings_.pop_front();
    // What he sees of the stage is late, but where his own figure is he knows from his own touches.
    Sighting seen = sightings_.front();
    seen.hero = sightings_.back().hero;
    seen.heroSpeed = sightings_.back().heroSpeed;
    // True once per beat, in the first frame that sees the new count.
    if (std::exchange(beats_, stage_.beatsTaken()) != stage_.beatsTaken()) {
      const TrackBar& bar = stage_.trackBar();
      // Uses the plan the shot was fired with, so it has to come before plan_ is replaced below. A
      // shot that follows the hero would be pulled off its course if he moved before it arrives.
      standStill_ = followsHero(bar.tracks()[bar.current()].instrument) ? plan_.impactFrame + 2 : 0;
      const double angle = dice_.uniform() * 2 * std::numbers::pi;
      // The root spreads the slips evenly over the disc; without it they would crowd around the
      // middle. One slip lasts until the next beat.
      slip_ = Point{std::cos(angle), std::sin(angle)} * (eyes_.aimError * std::sqrt(dice_.uniform()));
    }
    plan_ = aim_.plan(seen);
    const Point goal =
        standStill_-- > 0 ? seen.hero : plan_.goal(seen.hero, seen.heroSpeed, seen.framesToBeat) + slip_;
    // Dodging has the last word, even while he is meant to stand still.
    thumb_.steer(seen.hero, dodge(goal));
  }
  session_.frames();
  return true;
}

bool Battler::play() {
  while (playFrame()) {
  }
  return stage_.phase() == Stage::Phase::Won;
}

Sighting Battler::look() {
  const Point gem = stage_.gem().position();
  const Point step = gem - gem_;
  // Where the gem last turned, it may turn again; once it has gone further, that was no limit.
  if (step.y * gemStep_.y < 0) (step.y < 0 ? gemRange_.bottom : gemRange_.top) = gem_.y;
  // If the gem went from 600 to 606 and is now back at 600, the steps are +6 and -6, so it turned
  // at 606 and that becomes the right limit.
  if (step.x * gemStep_.x < 0) (step.x < 0 ? gemRange_.right : gemRange_.left) = gem_.x;
  if (!gemRange_.contains(gem)) gemRange_ = playArea;
  gem_ = gem;
  // Comes after the turns above, which still need the step from the frame before.
  gemStep_ = std::abs(step.y) > fullStep ? Point{} : step;  // a jump is no course

  const BeatTimer& clock = stage_.beatClock();
  const TrackBar& bar = stage_.trackBar();
  // Halfway through a beat at 120 bpm a quarter of a second is left; the count of frames is
  // rounded up.
  Sighting seen{
      .instrument = bar.tracks()[bar.chosen()].instrument,
      .framesToBeat = static_cast<int>(std::ceil((1 - clock.phase()) * 60 * framesPerSecond / clock.bpm())),
      .hero = stage_.hero().position(),
      .heroSpeed = tactics_.slowed && session_.find(*tactics_.slowed) ? fullStep / 2 : fullStep,
      .gem = gem,
      .gemStep = gemStep_,
      .gemRange = gemRange_,
      .chase = tactics_.chase,
      .blockersWearOut = tactics_.blockersWearOut,
  };
  for (const ArtName symbol : tactics_.blockers) {
    for (const Clip* blocker : session_.findAll(symbol)) {
      if (seen.blockers.empty()) seen.blockerOrigin = blocker->position();
      seen.blockers.push_back(blocker->bounds());
    }
  }
  if (tactics_.threatPace == 0) return seen;
  for (const ArtName symbol : tactics_.threats) {
    // A threat at 200 with pace 8 and 20 frames to go is expected at 360.
    for (const Clip* threat : session_.findAll(symbol))
      seen.busyOnBeat.push_back(threat->x + tactics_.threatPace * seen.framesToBeat);
  }
  return seen;
}

// The step toward `goal`, unless a threat would cross that way; then the step that keeps clear the longest.
Point Battler::dodge(Point goal) {
  std::vector<std::pair<Rect, Point>> courses;
  // Takes the old places and starts an empty map, so threats that are gone drop out. One seen for
  // the first time has no speed yet and is taken to stand still.
  const auto were = std::exchange(threatsWere_, {});
  for (const ArtName symbol : tactics_.threats) {
    for (const Clip* threat : session_.findAll(symbol)) {
      threatsWere_[threat] = threat->position();
      courses.emplace_back(threat->bounds(),
                           were.contains(threat) ? threat->position() - were.at(threat) : Point{});
    }
  }

  const Clip* seeker = tactics_.seeker ? session_.find(tactics_.seeker->art) : nullptr;
  if (seeker) threatsWere_[seeker] = seeker->position();
  // Without a seeker the pointer is null, which the map never holds, so the pace is 0 and the
  // seeker is ignored below.
  const double seekerPace = were.contains(seeker) ? seeker->x - were.at(seeker).x : 0;

  const Clip& hero = stage_.hero();
  // Plays a walk toward the target forward and counts the frames before something touches him, at
  // most 12. Threats are taken to keep their last step.
  const auto safeFrames = [&](Point target) {
    Point place = hero.position();
    Point seeking = seeker ? seeker->position() : Point{};
    for (int frame = 1; frame <= foresight; ++frame) {
      if (seekerPace != 0 && catches(*tactics_.seeker, seekerPace, seeking, place)) return frame - 1;
      const Point next = place + stepToward(place, target);
      // A step off the floor or past the wall isn't taken at all, so he waits in place for that
      // frame.
      if (Stage::floorBounds.contains(next) && next.x <= Aim::stances.right) place = next;
      for (const auto& [box, step] : courses) {
        if (box.moved(step * frame).overlaps(hero.bounds().moved(place - hero.position()))) return frame - 1;
      }
    }
    return foresight;
  };

  Point best = goal;
  for (const Point way : {Point{}, {0, -1}, {0, 1}, {1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {-1, 0}}) {
    // 8 times 12 is 96 away, far enough that he doesn't arrive within the frames looked at.
    const Point target = hero.position() + way * (fullStep * foresight);
    // Only a strictly longer time wins, so a goal that is clear for all 12 frames is kept, and
    // standing still comes before any other way out.
    if (safeFrames(target) > safeFrames(best)) best = target;
  }
  return stepToward(hero.position(), best);
}

bool playBattle(Session& session) {
  // The battler refers to the stage and is gone after this line, before the closing of the last
  // balloon can lead out of it.
  const bool won = Battler(session).play();
  session.closeBalloon();
  return won;
}

}  // namespace zv
