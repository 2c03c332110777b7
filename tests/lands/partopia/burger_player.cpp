/*
 * Plays the burger toss by taking a look at the screen each turn, letting the feeder choose from
 * an older look, and turning its choice into touches that slip at random. Around that loop, other
 * steps lead from the stand through the host's balloon and the opening one into a toss, and back
 * to the stand afterwards. Winning and earning share one loop that repeats whole tosses until the
 * world's state meets their condition.
 */
#include "lands/partopia/burger_player.h"

#include <cmath>
#include <deque>
#include <numbers>
#include <random>

#include "lands/partopia/burger_plan.h"

namespace zv {
namespace {

// A meter or mouth that isn't found keeps its zeros, and the feeder passes over a customer whose
// meter is 0.
BurgerSight look(const Player& player) {
  BurgerSight sight;
  for (int index = 0; index < BurgerToss::customers; ++index) {
    if (const Clip* meter = player.find(hungerMeters[index])) sight.meter[index] = meter->currentFrame();
    if (const Clip* mouth = player.find(customerMouths[index])) sight.mouth[index] = mouth->position();
  }
  const Clip* burger = player.find("rainburg"_art);
  // The height is left out on purpose: the burger sinks while the view walks but is still in the
  // hand.
  sight.burgerInHand = burger && burger->currentFrame() == 1 && burger->x == BurgerToss::hand.x;
  return sight;
}

bool decided(const Player& player) {
  const int said = player.balloon();
  return said == burgerOverfed || said == burgerWon || said == burgerStarved ||
         player.find("tryagain"_art) != nullptr ||
         (player.world().scene != SceneId::Burgerz && player.world().scene != SceneId::MBurgerz);
}

}  // namespace

void tossBurgers(Player& player, const BurgerTosser& tosser, int most) {
  std::mt19937_64 random(tosser.seed);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto slipped = [&](Point aim) {
    const double angle = unit(random) * 2 * std::numbers::pi;
    // The square root spreads the slips evenly over the disc. With an aimError of 16, a draw of
    // 0.25 gives 8, so a quarter of the slips fall within half the radius, which is that part's
    // share of the area.
    const double off = tosser.aimError * std::sqrt(unit(random));
    return aim + Point{off * std::cos(angle), off * std::sin(angle)};
  };

  std::deque<BurgerSight> sights;
  BurgerFeeder feeder;
  bool holding = false;
  for (int frame = 0; frame < most && !decided(player); ++frame) {
    sights.push_back(look(player));
    // Keeps lag + 1 looks, so with a lag of 6 the front one is six looks old. Until the queue
    // fills, the feeder goes on seeing the first look.
    if (static_cast<int>(sights.size()) > tosser.lag + 1) sights.pop_front();
    const BurgerFeeder::Touch touch = feeder.next(sights.front());
    using enum BurgerFeeder::Touch::Kind;
    switch (touch.kind) {
      case Wait:
        player.frames();
        break;
      case LetGo:
        player.release();
        holding = false;
        player.frames();
        break;
      case Walk:
        player.press(slipped(touch.at));
        holding = true;
        player.frames();
        break;
      case Throw:
        player.tap(slipped(touch.at));
        player.frames(2);
        break;
    }
  }
  // The loop can end in the middle of a walk, and the thumb must not stay on the arrow for the
  // caller's next step.
  if (holding) player.release();
}

namespace {

void playOneToss(Player& player, const BurgerTosser& tosser) {
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Part5; }, 10));
  ASSERT_EQ(meetChappy(player), 169);
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Burgerz; }, 4));
  ASSERT_EQ(player.listen(), 175);
  tossBurgers(player, tosser);
}

// Tosses until `done`, a toss at a time, each by a child of its own.
void tossUntil(Player& player, const Condition& done) {
  // The condition is checked before a toss and again only back at the stand, so nothing is tossed
  // if it already holds. Seeds 1 to 39 are played before this gives up.
  for (std::uint64_t seed = 1; !done(); ++seed) {
    ASSERT_LT(seed, 40U) << "the tosses never get there";
    ASSERT_NO_FATAL_FAILURE(playOneToss(player, {.seed = seed}));
    ASSERT_TRUE(player.until([&] { return player.balloon() != 0; }, 100));
    player.closeBalloon();
    ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Part5; }, 4));
  }
  while (player.balloon() != 0 || player.infoBalloon() != 0) player.closeBalloon();
}

}  // namespace

void winBurgerToss(Player& player) {
  tossUntil(player, [&] { return player.world().talkedchappy; });
}

void earnDacos(Player& player, int dacos) {
  tossUntil(player, [&] { return player.world().dacos >= dacos; });
}

int meetChappy(Player& player) {
  constexpr Point inHisLane{816, 504};  // below where he starts
  // The host may touch him on the way, which stops the walk with the balloon already open;
  // otherwise he stands in the lane and waits.
  if (player.walkTo(inHisLane) != Stopped::Balloon) {
    player.until([&] { return player.balloon() != 0; }, 300);
  }
  return player.listen();
}

void loseBurgerToss(Player& player) {
  ASSERT_EQ(meetChappy(player), 169);
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Burgerz; }, 4));
  ASSERT_EQ(player.listen(), 175);
  ASSERT_TRUE(player.until([&] { return player.balloon() == burgerStarved; }, 2000));
  player.closeBalloon();
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Part5; }, 4));
}

}  // namespace zv
