/*
 * Plays the zants game by reading clips, balloons and sounds and tapping the screen. The core is a
 * loop that remembers the swarm for a few frames, lets BunThrower choose a target from the oldest
 * memory and taps near it. Winning repeats that loop with new seeds until the zants are gone;
 * losing throws the buns where they do no good.
 */
#include "lands/eaternia/zants_player.h"

#include <cmath>
#include <deque>
#include <numbers>
#include <random>

#include "lands/eaternia/zants.h"
#include "lands/eaternia/zants_plan.h"

namespace zv {
namespace {

constexpr Point again{592, 248};

// Any bun off the pile's corner counts: one at {839, 60} is in play, one at {840, 60} is not.
bool bunInPlay(const Player& player) {
  for (const Clip* bun : player.findAll("food"_art)) {
    if (!isPileBun(bun->position())) return true;
  }
  return false;
}

int bunsOnPile(const Player& player) {
  int count = 0;
  for (const Clip* bun : player.findAll("food"_art)) count += isPileBun(bun->position()) ? 1 : 0;
  return count;
}

std::vector<Point> zantsSeen(const Player& player) {
  std::vector<Point> seen;
  for (const Clip* zant : player.findAll("zant"_art)) seen.push_back(zant->position());
  return seen;
}

// True after a win as well as a loss; callers tell them apart by the balloon.
bool gameOver(const Player& player) {
  const int said = player.balloon();
  return said == zantsTryAgain || said == zantsGone || player.find("tryagain"_art) != nullptr ||
         std::ranges::count(player.sounds(), "barf") > 0;
}

}  // namespace

void startZants(Player& player) {
  ASSERT_EQ(player.talkTo(zantsCook), 195);
  player.frames();
}

bool throwBuns(Player& player, const ZantThrower& thrower) {
  std::mt19937_64 random(thrower.seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::deque<std::vector<Point>> sightings;
  BunThrower plan;
  for (int frame = 0; frame < 5000 && !gameOver(player); ++frame) {
    sightings.push_back(zantsSeen(player));
    // With a lag of 6 seven sightings are kept, so the front one is six turns old. In the first
    // turns it is simply the oldest there is.
    if (static_cast<int>(sightings.size()) > thrower.lag + 1) sightings.pop_front();
    if (bunInPlay(player) || bunsOnPile(player) == 0) {
      plan.wait();
      player.frames();
      continue;
    }
    if (const std::optional<Point> target = plan.target(sightings.front(), bunsOnPile(player))) {
      const double angle = unit(random) * 2 * std::numbers::pi;
      // The square root spreads the misses evenly over the disc instead of crowding them at its
      // middle: a draw of 0.25 with an aimError of 16 lands 8 points off.
      const double off = thrower.aimError * std::sqrt(unit(random));
      player.tap(*target + Point{off * std::cos(angle), off * std::sin(angle)});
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
  // Each loss moves on to the next seed; a loss with seed 20 fails the test.
  for (std::uint64_t seed = 1; !throwBuns(player, {.seed = seed}); ++seed) {
    ASSERT_LT(seed, 20U) << "the zants would not leave";
    ASSERT_EQ(player.balloon(), zantsTryAgain);
    player.tap(again);
    // The old balloon has to be gone before the next throwBuns, or gameOver would end it before a
    // single throw.
    player.frames();
  }
  player.closeBalloon();
  ASSERT_TRUE(player.until([&] { return player.find("eaternia1gate"_art) == nullptr; }, 40));
}

void loseZants(Player& player) {
  startZants(player);
  for (int buns = 0; buns < ZantGame::buns; ++buns) {
    player.tap({40, 600});
    // The next bun is thrown once this one is out of play.
    player.until([&] { return !bunInPlay(player); }, 200);
  }
  ASSERT_TRUE(player.until([&] { return player.balloon() == zantsTryAgain; }, 10));
}

}  // namespace zv
