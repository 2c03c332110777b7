#include "lands/eaternia/pit_player.h"

#include <cmath>
#include <deque>
#include <map>

#include "lands/eaternia/singer_player.h"
#include "platform/random.h"

namespace zv {
namespace {

constexpr ArtName junk[] = {"anchor"_art, "lawnmower"_art, "tbone"_art,  "musfall"_art,
                            "tire"_art,   "dacofall"_art,  "carrot"_art, "hotdog"_art,
                            "happid"_art, "chicken"_art,   "cake"_art,   "mellon"_art};
constexpr double leftmost = 224, rightmost = 736;  // what he keeps to, clear of the walls
constexpr double cruisingY = 160;
constexpr int lookAhead = 48;  // frames
constexpr double berth = 64;   // of a piece's middle from his, across
constexpr int longestFall = 1200;

struct Sight {
  Point figure;
  std::map<const Clip*, Point> things;  // middles
  std::optional<Point> chalice;
};

Sight look(const Player& player) {
  Sight seen{player.find("fallguy"_art)->position(), {}, std::nullopt};
  for (const ArtName art : junk) {
    for (const Clip* piece : player.findAll(art)) {
      if (piece->y > -100 && piece->y < 700) seen.things[piece] = piece->bounds().centre();
    }
  }
  if (const Clip* chalice = player.find("eatchalice"_art)) seen.chalice = chalice->bounds().centre();
  return seen;
}

// How much he stands to be hit at that x, by what he saw a frame apart.
double danger(const Sight& before, const Sight& now, double x) {
  double risk = 0;
  for (const auto& [piece, at] : now.things) {
    const auto was = before.things.find(piece);
    const Point step = was == before.things.end() ? Point{0, -6} : at - was->second;
    for (int frame = 0; frame < lookAhead; ++frame) {
      const Point then = at + step * frame;
      if (std::abs(then.y - now.figure.y) > 56) continue;
      const double across = std::abs(then.x - x);
      if (across < berth) risk += (berth - across) * (lookAhead - frame);
    }
  }
  return risk;
}

class Faller {
 public:
  Faller(Player& player, const Reflexes& reflexes, Steering aim)
      : player_(player), reflexes_(reflexes), aim_(aim), random_(reflexes.seed) {}

  bool fall() {
    const int switches = player_.switches();
    if (player_.balloon() == 226 || player_.balloon() == 445) player_.closeBalloon();
    for (int frame = 0; frame < longestFall && player_.switches() == switches; ++frame) {
      if (player_.balloon() != 0 || player_.find("tryagain"_art)) break;
      seen_.push_back(look(player_));
      if (seen_.size() > static_cast<std::size_t>(reflexes_.lag) + 2) seen_.pop_front();
      if (seen_.size() >= 2) reach(choose(seen_[0], seen_[1]));
      player_.frames();
    }
    player_.release();
    if (player_.find("tryagain"_art)) return false;  // a replay, which ends where it is
    if (player_.balloon() != 0) player_.closeBalloon();
    player_.until([&] { return player_.switches() != switches; }, 60);
    return player_.switches() != switches && player_.world().scene != SceneId::Eaternia4;
  }

 private:
  double choose(const Sight& before, const Sight& now) {
    if (aim_ == Steering::Collide) {
      double nearest = now.figure.x;
      double best = 1e9;
      for (const auto& [piece, at] : now.things) {
        if (at.y > now.figure.y && at.y - now.figure.y < best) best = at.y - now.figure.y, nearest = at.x;
      }
      return nearest;
    }
    double bestX = now.figure.x;
    double lowest = 1e18;
    for (double x = leftmost; x <= rightmost; x += 8) {
      // Junk turns back off the walls where nobody can foresee it, so he keeps off them too.
      const double nearWall = std::max(0.0, x - 640) + std::max(0.0, 320 - x);
      double cost = danger(before, now, x) + std::abs(x - now.figure.x) * 2 + std::abs(x - 480) * 0.5 +
                    nearWall * nearWall * 4;
      if (now.chalice && now.chalice->y > now.figure.y) cost += std::abs(x - now.chalice->x) * 4;
      if (cost < lowest) lowest = cost, bestX = x;
    }
    return bestX;
  }

  void reach(double x) {
    if (std::abs(x - aimedAt_) > 8) {
      aimedAt_ = x;
      offset_ = (random_.uniform() * 2 - 1) * reflexes_.aimError;
    }
    const Point finger{x + offset_, cruisingY};
    if (!pressed_) {
      player_.press(finger);
      pressed_ = true;
    } else {
      player_.move(finger);
    }
  }

  Player& player_;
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
    ASSERT_NO_FATAL_FAILURE(jumpIntoThePit(player));
  }
  FAIL() << "he never reaches the bottom";
}

void quitTheFall(Player& player) {
  if (player.balloon() == 226) player.closeBalloon();
  player.tapOn(*player.find("nope"_art));
  player.frames();
}

}  // namespace zv
