#include "lands/eaternia/zants_player.h"

#include <cmath>
#include <deque>
#include <numbers>
#include <random>

#include "lands/eaternia/zants.h"

namespace zv {
namespace {

constexpr int tryAgain = 197;
constexpr int zantsGone = 198;
constexpr Point again{592, 248};
// How far a lying bun reaches: its pull, and a bun and a zant touching.
constexpr double reach = ZantGame::pull * 2 + 24;
constexpr int patience = 96;  // frames that a child waits for the zants to crowd

bool isPileBun(const Clip& bun) { return bun.y <= 80 && bun.x >= 840; }

bool bunInPlay(const Player& player) {
  for (const Clip* bun : player.findAll("food"_art)) {
    if (!isPileBun(*bun)) return true;
  }
  return false;
}

int bunsOnPile(const Player& player) {
  int count = 0;
  for (const Clip* bun : player.findAll("food"_art)) count += isPileBun(*bun) ? 1 : 0;
  return count;
}

std::vector<Point> zantsSeen(const Player& player) {
  std::vector<Point> seen;
  for (const Clip* zant : player.findAll("zant"_art)) seen.push_back(zant->position());
  return seen;
}

// The point at which a bun would catch the most of them, on a grid of 16 points.
std::pair<Point, int> crowdiest(const std::vector<Point>& zants) {
  std::pair<Point, int> best{{480, 320}, 0};
  for (double x = 24; x < 944; x += 16) {
    for (double y = 24; y < 624; y += 16) {
      int count = 0;
      for (const Point zant : zants) count += std::abs(zant.x - x) < reach && std::abs(zant.y - y) < reach;
      if (count > best.second) best = {{x, y}, count};
    }
  }
  return best;
}

bool gameOver(const Player& player) {
  const int said = player.balloon();
  return said == tryAgain || said == zantsGone || player.find("tryagain"_art) != nullptr ||
         std::ranges::count(player.sounds(), "barf") > 0;
}

}  // namespace

void startZants(Player& player) {
  ASSERT_EQ(player.talkTo("eatcook"_art, 0), 195);
  player.frames();
}

bool throwBuns(Player& player, const ZantThrower& thrower) {
  std::mt19937_64 random(thrower.seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::deque<std::vector<Point>> sightings;
  int waited = 0;
  for (int frame = 0; frame < 5000 && !gameOver(player); ++frame) {
    sightings.push_back(zantsSeen(player));
    if (static_cast<int>(sightings.size()) > thrower.lag + 1) sightings.pop_front();
    if (bunInPlay(player) || bunsOnPile(player) == 0) {
      waited = 0;
      player.frames();
      continue;
    }
    const std::vector<Point>& seen = sightings.front();
    const auto [target, caught] = crowdiest(seen);
    const int buns = bunsOnPile(player);
    const bool enough = caught * buns >= static_cast<int>(seen.size());
    if (enough || ++waited > patience) {
      const double angle = unit(random) * 2 * std::numbers::pi;
      const double off = thrower.aimError * std::sqrt(unit(random));
      player.tap(target + Point{off * std::cos(angle), off * std::sin(angle)});
      waited = 0;
    } else {
      player.frames();
    }
  }
  return player.balloon() == zantsGone;
}

void winZants(Player& player) {
  startZants(player);
  finishZants(player);
}

void finishZants(Player& player) {
  for (std::uint64_t seed = 1; !throwBuns(player, {.seed = seed}); ++seed) {
    ASSERT_LT(seed, 20U) << "the zants would not leave";
    ASSERT_EQ(player.balloon(), tryAgain);
    player.tap(again);
    player.frames();
  }
  player.closeBalloon();
  ASSERT_TRUE(player.until([&] { return player.find("eaternia1gate"_art) == nullptr; }, 40));
}

void loseZants(Player& player) {
  startZants(player);
  for (int buns = 0; buns < ZantGame::buns; ++buns) {
    player.tap({40, 600});
    player.until([&] { return !bunInPlay(player); }, 200);
  }
  ASSERT_TRUE(player.until([&] { return player.balloon() == tryAgain; }, 10));
}

}  // namespace zv
