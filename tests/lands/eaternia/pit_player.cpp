/*
 * Plays a fall down the pit by finger or by thumb pad. Each frame it records the figure, the junk
 * in view and the chalice, turns two successive delayed glances into a PitSight with the pieces'
 * steps, and asks pit_plan for the x to steer to. The finger or pad then follows that x until a
 * balloon, the retry panel or a change of scene ends the fall. The story helpers repeat falls or
 * quit one.
 */
#include "lands/eaternia/pit_player.h"

#include <cmath>
#include <deque>
#include <map>

#include "drive/thumb.h"
#include "lands/eaternia/pit_plan.h"
#include "lands/eaternia/singer_player.h"
#include "platform/random.h"

namespace zv {
namespace {

constexpr int longestFall = 1200;

struct Sight {
  Point figure;
  // Keyed by clip, so that a piece can be matched between two glances. sightOf only compares the
  // pointers and never follows them, so an old glance may name a piece that has since gone.
  std::map<const Clip*, Point> things;  // middles
  std::optional<Point> chalice;
};

Sight look(const Player& player) {
  Sight seen{player.find("fallguy"_art)->position(), {}, std::nullopt};
  for (const ArtName art : pitJunk) {
    for (const Clip* piece : player.findAll(art)) {
      if (inView(piece->y)) seen.things[piece] = piece->bounds().centre();
    }
  }
  if (const Clip* chalice = player.find("eatchalice"_art)) seen.chalice = chalice->bounds().centre();
  return seen;
}

// The later glance, with each piece going the way it went since the earlier.
PitSight sightOf(const Sight& before, const Sight& now) {
  PitSight seen{now.figure, {}, now.chalice};
  for (const auto& [piece, at] : now.things) {
    const auto was = before.things.find(piece);
    // A piece missing from the earlier glance gets no step, and the plan then assumes one for it.
    seen.junk.push_back({at, was == before.things.end() ? std::nullopt : std::optional(at - was->second)});
  }
  return seen;
}

class Faller {
 public:
  Faller(Player& player, const Reflexes& reflexes, Steering aim)
      : player_(player), reflexes_(reflexes), aim_(aim), random_(reflexes.seed) {}

  bool fall() {
    const int switches = player_.switches();
    // An opening balloon left open would end the loop below on its first pass.
    if (player_.balloon() == pitHowToFall || player_.balloon() == 445) player_.closeBalloon();
    for (int frame = 0; frame < longestFall && player_.switches() == switches; ++frame) {
      if (player_.balloon() != 0 || player_.find("tryagain"_art)) break;
      seen_.push_back(look(player_));
      if (seen_.size() > static_cast<std::size_t>(reflexes_.lag) + 2) seen_.pop_front();
      if (seen_.size() >= 2) reach(choose(seen_[0], seen_[1]));
      player_.frames();
    }
    player_.release();
    thumb_.lift();
    // Comes before the balloon is closed and the switch awaited, as neither applies here.
    if (player_.find("tryagain"_art)) return false;  // a replay, which ends where it is
    if (player_.balloon() != 0) player_.closeBalloon();
    player_.until([&] { return player_.switches() != switches; }, 60);
    // Landing back in Eaternia4 means that he was hit. No switch within the wait also counts as a
    // failure.
    return player_.switches() != switches && player_.world().scene != SceneId::Eaternia4;
  }

 private:
  double choose(const Sight& before, const Sight& now) {
    const PitSight seen = sightOf(before, now);
    return aim_ == Steering::Collide ? collidingX(seen) : dodgingX(seen);
  }

  void reach(double x) {
    // The error is drawn anew only when the aim has moved more than 8 points, so the finger does
    // not tremble every frame. From 480, an aim of 486 keeps the old offset and 496 draws another.
    // The starting value of -1000 makes the first call draw one.
    if (std::abs(x - aimedAt_) > 8) {
      aimedAt_ = x;
      offset_ = (random_.uniform() * 2 - 1) * reflexes_.aimError;
    }
    const Point finger{x + offset_, cruisingY};
    if (player_.world().dpadcontrol) return thumbTo(finger);
    if (!pressed_) {
      player_.press(finger);
      pressed_ = true;
    } else {
      player_.move(finger);
    }
  }

  // The pad steers him toward where a finger would have held him.
  void thumbTo(Point goal) {
    const Point at = player_.find("fallguy"_art)->position();
    // Gaps under 8 points count as none, so the pad rests near the goal: 5 becomes 0, while -12 is
    // passed on.
    const auto way = [](double gap) { return std::abs(gap) < 8 ? 0.0 : gap; };
    thumb_.steer(at, {way(goal.x - at.x), way(goal.y - at.y)});
  }

  Player& player_;
  Thumb thumb_{player_};
  const Reflexes reflexes_;
  const Steering aim_;
  Random random_;
  std::deque<Sight> seen_;
  double aimedAt_ = -1000;
  double offset_ = 0;
  bool pressed_ = false;
};

}  // namespace

bool fallDownThePit(Player& player, const Reflexes& reflexes, Steering aim) {
  return Faller(player, reflexes, aim).fall();
}

void fallToTheBottom(Player& player) {
  constexpr int tries = 5;
  for (int attempt = 0; attempt < tries; ++attempt) {
    if (fallDownThePit(player)) return;
    // A hit leaves him in the hall, so he must jump again before the next try.
    ASSERT_NO_FATAL_FAILURE(jumpIntoThePit(player));
  }
  FAIL() << "he never reaches the bottom";
}

void quitTheFall(Player& player) {
  if (player.balloon() == pitHowToFall) player.closeBalloon();
  player.tapOn(*player.find("nope"_art));
  player.frames();
}

}  // namespace zv
