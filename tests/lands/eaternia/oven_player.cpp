/*
 * Plays the oven game by touches alone. Each frame it stores where the valve and crosshair stand,
 * hands two successive glances to ovenTap and taps the point that comes back, scattered by the aim
 * error. Around that, a loop talks to the keeper, plays one game and waits for the oven room,
 * until the oven is mended or the tries run out.
 */
#include "lands/eaternia/oven_player.h"

#include <cmath>
#include <deque>

#include "lands/eaternia/oven_fix.h"
#include "lands/eaternia/oven_plan.h"
#include "platform/random.h"

namespace zv {
namespace {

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
      // Holds lag + 2 glances. With a lag of 6 that is eight, so once full seen_[1] is six frames
      // old and seen_[0] one frame older.
      if (seen_.size() > static_cast<std::size_t>(reflexes_.lag) + 2) seen_.pop_front();
      if (seen_.size() >= 2 && ++sinceTap_ >= tapGap) act(seen_[0], seen_[1]);
      player_.frames();
    }
  }

 private:
  void act(const OvenSight& before, const OvenSight& now) {
    if (const std::optional<Point> aim = ovenTap(before, now, reflexes_.lag)) tap(*aim);
  }

  void tap(Point aim) {
    const double angle = random_.uniform() * 2 * std::acos(-1.0);
    // A uniform radius crowds the taps toward the aimed point.
    const double off = random_.uniform() * reflexes_.aimError;
    player_.tap(aim + Point{std::cos(angle) * off, std::sin(angle) * off});
    sinceTap_ = 0;
  }

  Player& player_;
  // A copy, since the default argument is a temporary.
  const Reflexes reflexes_;
  Random random_;
  std::deque<OvenSight> seen_;
  int sinceTap_ = tapGap;
};

}  // namespace

void knockTheValve(Player& player, const Reflexes& reflexes, int most) {
  Knocker(player, reflexes).play(most);
}

void fixTheOven(Player& player) {
  constexpr int tries = 5;
  for (int attempt = 0; attempt < tries && !player.world().fixedoven; ++attempt) {
    ASSERT_NE(player.walkOnto("eatkeeper"_art, 0), Stopped::NoWay);
    ASSERT_NE(player.listen(), 0) << "the keeper says nothing";
    ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Ovenfix; }, 2));
    knockTheValve(player);
    // knockTheValve leaves the end balloon open.
    player.listen();
    ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Eaternia3; }, 2));
  }
  ASSERT_TRUE(player.world().fixedoven) << "the oven is not mended in " << tries << " tries";
}

}  // namespace zv
