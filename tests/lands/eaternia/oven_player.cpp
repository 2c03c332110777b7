#include "lands/eaternia/oven_player.h"

#include <cmath>
#include <deque>

#include "lands/eaternia/oven_fix.h"
#include "platform/random.h"

namespace zv {
namespace {

constexpr int tapGap = 5;     // frames between two taps of a finger
constexpr double under = 40;  // how near the valve's middle must be to the crosshair's for a knock
constexpr int lead = 8;       // frames ahead of the valve that he pulls the crosshair to
constexpr Point boltMiddle{88, 80};

struct Sight {
  Point valve;
  Point crosshair;
};

class Knocker {
 public:
  Knocker(Player& player, const Reflexes& reflexes)
      : player_(player), reflexes_(reflexes), random_(reflexes.seed) {}

  void play(int most) {
    const int switches = player_.switches();
    if (player_.balloon() != 0) player_.closeBalloon();
    for (int frame = 0; frame < most && player_.switches() == switches; ++frame) {
      if (player_.balloon() != 0 || player_.find("tryagain"_art)) return;
      const auto* game = dynamic_cast<const OvenFix*>(&player_.scene());
      if (!game) return;
      seen_.push_back({game->valve().position(), game->crosshair().position()});
      if (seen_.size() > static_cast<std::size_t>(reflexes_.lag) + 2) seen_.pop_front();
      if (seen_.size() >= 2 && ++sinceTap_ >= tapGap) act(seen_[0], seen_[1]);
      player_.frames();
    }
  }

 private:
  void act(const Sight& before, const Sight& now) {
    const Point step = now.valve - before.valve;
    const Point valve = now.valve + step * reflexes_.lag;
    const Point crosshair = now.crosshair;
    const Point gap = valve - crosshair;
    if (std::abs(gap.x) < under && std::abs(gap.y) < under) return tap(valve);

    const Point wanted = valve + step * lead - crosshair;
    double best = std::hypot(wanted.x, wanted.y);
    const OvenFix::Bolt* chosen = nullptr;
    for (const OvenFix::Bolt& bolt : OvenFix::bolts) {
      const Point left = wanted - bolt.pull;
      if (std::hypot(left.x, left.y) < best) best = std::hypot(left.x, left.y), chosen = &bolt;
    }
    if (chosen) tap(chosen->place + boltMiddle);
  }

  void tap(Point aim) {
    const double angle = random_.uniform() * 2 * std::acos(-1.0);
    const double off = random_.uniform() * reflexes_.aimError;
    player_.tap(aim + Point{std::cos(angle) * off, std::sin(angle) * off});
    sinceTap_ = 0;
  }

  Player& player_;
  const Reflexes reflexes_;
  Random random_;
  std::deque<Sight> seen_;
  int sinceTap_ = tapGap;
};

}  // namespace

void knockTheValve(Player& player, const Reflexes& reflexes, int most) {
  Knocker(player, reflexes).play(most);
}

void fixTheOven(Player& player) {
  constexpr int tries = 5;
  for (int attempt = 0; attempt < tries && !player.world().fixedoven; ++attempt) {
    ASSERT_NE(player.walkOnto("eaternian"_art, 2), Stopped::NoWay);
    ASSERT_NE(player.listen(), 0) << "the keeper says nothing";
    ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Ovenfix; }, 2));
    knockTheValve(player);
    player.listen();
    ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Eaternia3; }, 2));
  }
  ASSERT_TRUE(player.world().fixedoven) << "the oven is not mended in " << tries << " tries";
}

}  // namespace zv
