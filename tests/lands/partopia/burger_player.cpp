#include "lands/partopia/burger_player.h"

#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <random>
#include <utility>

#include "lands/partopia/burger_toss.h"

namespace zv {
namespace {

constexpr int overfed = 171, won = 172, starved = 173;
constexpr Point leftArrow{216, 556}, rightArrow{744, 556};
// Where a mouth is comfortably on the screen, away from the edges and the labels.
constexpr double reachLeft = 100, reachRight = 860;
constexpr double inViewLeft = 220, inViewRight = 740;

const std::array<ArtName, BurgerToss::customers> meters{"hungermeterh"_art, "hungermeterf"_art,
                                                        "hungermetert"_art, "hungermeter"_art};
const std::array<ArtName, BurgerToss::customers> mouths{"bghappidmouth"_art, "bgfeardmouth"_art,
                                                        "bgtechmouth"_art, "bgeaternianmouth"_art};

struct Sight {
  std::array<int, BurgerToss::customers> meter{};
  std::array<Point, BurgerToss::customers> mouth{};
  bool burgerInHand = false;
};

Sight look(const Player& player) {
  Sight sight;
  for (int index = 0; index < BurgerToss::customers; ++index) {
    if (const Clip* meter = player.find(meters[index])) sight.meter[index] = meter->currentFrame();
    if (const Clip* mouth = player.find(mouths[index])) sight.mouth[index] = mouth->position();
  }
  const Clip* burger = player.find("rainburg"_art);
  sight.burgerInHand = burger && burger->currentFrame() == 1 && burger->x == BurgerToss::hand.x;
  return sight;
}

bool decided(const Player& player) {
  const int said = player.balloon();
  return said == overfed || said == won || said == starved || player.find("tryagain"_art) != nullptr ||
         (player.world().scene != SceneId::Burgerz && player.world().scene != SceneId::MBurgerz);
}

// The hungriest customer who is not full, if any.
int hungriest(const Sight& sight) {
  int pick = -1;
  for (int index = 0; index < BurgerToss::customers; ++index) {
    const int level = sight.meter[index];
    if (level >= BurgerToss::fullMeter || level == 0) continue;
    if (pick < 0 || level < sight.meter[pick]) pick = index;
  }
  return pick;
}

}  // namespace

void tossBurgers(Player& player, const BurgerTosser& tosser, int most) {
  std::mt19937_64 random(tosser.seed);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto slipped = [&](Point aim) {
    const double angle = unit(random) * 2 * std::numbers::pi;
    const double off = tosser.aimError * std::sqrt(unit(random));
    return aim + Point{off * std::cos(angle), off * std::sin(angle)};
  };

  std::deque<Sight> sights;
  Sight previous;
  bool holding = false;
  for (int frame = 0; frame < most && !decided(player); ++frame) {
    sights.push_back(look(player));
    if (static_cast<int>(sights.size()) > tosser.lag + 1) sights.pop_front();
    const Sight& seen = sights.front();
    const Sight lastSeen = std::exchange(previous, seen);

    const int target = hungriest(seen);
    if (target < 0 || !seen.burgerInHand) {
      if (holding && seen.burgerInHand) {
        player.release();
        holding = false;
      }
      player.frames();
      continue;
    }
    const Point mouth = seen.mouth[target];
    if (holding) {
      // Walks until the mouth is well in view, or the view goes no further, then lets go.
      const bool stuck = mouth.x == lastSeen.mouth[target].x;
      if ((mouth.x > inViewLeft && mouth.x < inViewRight) || stuck) {
        player.release();
        holding = false;
      }
      player.frames();
      continue;
    }
    if (mouth.x < reachLeft || mouth.x > reachRight) {
      player.press(slipped(mouth.x < reachLeft ? leftArrow : rightArrow));
      holding = true;
      player.frames();
      continue;
    }
    player.tap(slipped(mouth));
    player.frames(2);
  }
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
  if (player.walkTo(inHisLane) != Stopped::Balloon) {
    player.until([&] { return player.balloon() != 0; }, 300);
  }
  return player.listen();
}

void loseBurgerToss(Player& player) {
  ASSERT_EQ(meetChappy(player), 169);
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Burgerz; }, 4));
  ASSERT_EQ(player.listen(), 175);
  ASSERT_TRUE(player.until([&] { return player.balloon() == starved; }, 2000));
  player.closeBalloon();
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Part5; }, 4));
}

}  // namespace zv
