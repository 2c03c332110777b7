#include "lands/eaternia/spice_player.h"

#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <numbers>
#include <random>

#include "lands/eaternia/spice_invaders.h"

namespace zv {
namespace {

constexpr int spilt = 202;
constexpr int filled = 203;
constexpr double closeCall = 44;  // how near a shot may pass a spice that nobody wants

struct Seen {
  Point at;
  Point step;
  int kind;
};
using Sighting = std::map<const Clip*, Seen>;

Sighting look(const Player& player, const Sighting& before) {
  Sighting now;
  for (const Clip* spice : player.findAll("spiceattack"_art)) {
    const auto last = before.find(spice);
    const Point step = last == before.end() ? Point{} : spice->position() - last->second.at;
    now[spice] = {spice->position(), step, spice->currentFrame()};
  }
  return now;
}

int wanted(const Player& player, int kind) {
  const ArtName jars[] = {"spice0"_art, "spice1"_art, "spice2"_art, "spice3"_art,
                          "spice4"_art, "spice5"_art, "spice6"_art, "spice7"_art};
  const Clip* jar = player.find(jars[kind - 1]);
  return jar ? jar->currentFrame() - 1 : 0;
}

int shotsFlying(const Player& player) { return static_cast<int>(player.findAll("spiceshot"_art).size()); }

bool over(const Player& player) {
  const int said = player.balloon();
  return said == spilt || said == filled || player.find("tryagain"_art) ||
         std::ranges::count(player.sounds(), "numberlose") > 0;
}

// Where a spice seen `ago` frames back will be, by the way it was going then, `ahead` frames from now.
Point guess(const Seen& spice, int ago, int ahead) { return spice.at + spice.step * (ago + ahead); }

// The tap that meets the spice, by the frames that the shot takes to get there.
std::optional<std::pair<Point, int>> aimAt(const Seen& target, int ago) {
  for (int frames = 1; frames < 30; ++frames) {
    const Point there = guess(target, ago, frames);
    const Point way = there - SpiceInvaders::launchPoint;
    if (way.y >= 0 || there.x < 0 || there.x > 960) return std::nullopt;
    if (std::hypot(way.x, way.y) <= SpiceInvaders::shotSpeed * frames) return std::pair{there, frames};
  }
  return std::nullopt;
}

// Whether a shot toward that point passes no spice that no jar wants, all the way off the screen.
bool clearWay(const Player& player, const Sighting& seen, int ago, Point toward) {
  const Point way = toward - SpiceInvaders::launchPoint;
  const double length = std::hypot(way.x, way.y);
  const Point step = way * (SpiceInvaders::shotSpeed / length);
  Point shot = SpiceInvaders::launchPoint;
  for (int frames = 1; shot.y > -12 && shot.x > 0 && shot.x < 960; ++frames) {
    shot = shot + step;
    for (const auto& [clip, spice] : seen) {
      if (wanted(player, spice.kind) > 0) continue;
      const Point there = guess(spice, ago, frames);
      if (std::hypot(there.x - shot.x, there.y - shot.y) < closeCall) return false;
    }
  }
  return true;
}

bool shoot(Player& player, const SpiceShooter& shooter, bool forTheRecipe);

}  // namespace

bool shootSpices(Player& player, const SpiceShooter& shooter) { return shoot(player, shooter, true); }

void spoilRecipe(Player& player) {
  shoot(player, {.lag = 0, .aimError = 0}, false);
  EXPECT_TRUE(over(player));
}

namespace {

bool shoot(Player& player, const SpiceShooter& shooter, bool forTheRecipe) {
  std::mt19937_64 random(shooter.seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::deque<Sighting> sightings{Sighting{}};
  for (int frame = 0; frame < 20000 && !over(player); ++frame) {
    sightings.push_back(look(player, sightings.back()));
    if (static_cast<int>(sightings.size()) > shooter.lag + 1) sightings.pop_front();
    const Sighting& seen = sightings.front();
    const int ago = static_cast<int>(sightings.size()) - 1;

    // The spice that the shot meets soonest, as a child goes for the nearest; never the order of the clips in
    // memory, which differs from one run to the next.
    std::optional<Point> tap;
    std::pair<int, double> soonest{std::numeric_limits<int>::max(), 0};  // frames to meet it, and its x
    if (shotsFlying(player) == 0) {
      for (const auto& [clip, spice] : seen) {
        if ((wanted(player, spice.kind) > 0) != forTheRecipe || spice.at.x < 40) continue;
        const auto aim = aimAt(spice, ago);
        if (!aim || std::pair{aim->second, -spice.at.x} >= soonest) continue;
        if (forTheRecipe && !clearWay(player, seen, ago, aim->first)) continue;
        tap = aim->first;
        soonest = {aim->second, -spice.at.x};
      }
    }
    if (!tap) {
      player.frames();
      continue;
    }
    const double angle = unit(random) * 2 * std::numbers::pi;
    const double off = shooter.aimError * std::sqrt(unit(random));
    player.tap(*tap + Point{off * std::cos(angle), off * std::sin(angle)});
  }
  return player.balloon() == filled;
}

}  // namespace

void winSpiceInvaders(Player& player) {
  for (std::uint64_t seed = 1; !player.world().wonspice; ++seed) {
    ASSERT_LT(seed, 20U) << "the recipe is never filled";
    ASSERT_EQ(player.talkTo("eattrader"_art, 0), 200);
    ASSERT_TRUE(player.until([&] { return player.balloon() == 201; }, 4));
    player.closeBalloon();
    shootSpices(player, {.seed = seed});
    player.closeBalloon();
    ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Eaternia2; }, 4));
  }
}

void takeTuba(Player& player) {
  ASSERT_NE(player.walkOnto("tuba"_art), Stopped::NoWay);
  EXPECT_TRUE(player.world().hastuba);
}

}  // namespace zv
