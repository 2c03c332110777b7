/*
 * Plays spice invaders by taps alone. Each frame it records the spices, and while no shot is in
 * flight it asks spiceTap for a target from the oldest sighting kept, then taps there with a
 * random error. One loop serves both aims, filling the recipe and spoiling it. The story helper
 * goes back to the trader with a new seed until the game is won.
 */
#include "lands/eaternia/spice_player.h"

#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <random>

#include "lands/eaternia/spice_plan.h"

namespace zv {
namespace {

using Sighting = std::map<const Clip*, SeenSpice>;

Sighting look(const Player& player, const Sighting& before) {
  Sighting now;
  for (const Clip* spice : player.findAll("spiceattack"_art)) {
    const auto last = before.find(spice);
    // A spice seen for the first time has a zero step, so it is taken to stand still until the
    // next look.
    const Point step = last == before.end() ? Point{} : spice->position() - last->second.at;
    now[spice] = {spice->position(), step, spice->currentFrame()};
  }
  return now;
}

// The spices as he saw them, with the jars' wants as they are.
SpiceSight sightOf(const Player& player, const Sighting& seen) {
  SpiceSight sight;
  for (const auto& [clip, spice] : seen) sight.spices.push_back(spice);
  for (std::size_t kind = 0; kind < spiceJars.size(); ++kind) {
    const Clip* jar = player.find(spiceJars[kind]);
    // A jar that is not on the screen counts as wanting nothing.
    sight.wanted[kind] = jar ? jar->currentFrame() - 1 : 0;
  }
  return sight;
}

int shotsFlying(const Player& player) { return static_cast<int>(player.findAll("spiceshot"_art).size()); }

bool over(const Player& player) {
  const int said = player.balloon();
  return said == spiceSpilt || said == spiceFilled || player.find("tryagain"_art) ||
         std::ranges::count(player.sounds(), "numberlose") > 0;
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
  // The empty first sighting gives look() something to compare with. With a lag of 6 it stays in
  // front for six passes, so he sees no spice and does not tap until the seventh, when the front
  // is the first real look and `ago` is 6.
  std::deque<Sighting> sightings{Sighting{}};
  for (int frame = 0; frame < 20000 && !over(player); ++frame) {
    sightings.push_back(look(player, sightings.back()));
    if (static_cast<int>(sightings.size()) > shooter.lag + 1) sightings.pop_front();
    const Sighting& seen = sightings.front();
    const int ago = static_cast<int>(sightings.size()) - 1;

    std::optional<Point> tap;
    // One shot at a time: the next target is chosen only when the last shot has gone.
    if (shotsFlying(player) == 0) tap = spiceTap(sightOf(player, seen), ago, forTheRecipe);
    if (!tap) {
      player.frames();
      continue;
    }
    const double angle = unit(random) * 2 * std::numbers::pi;
    // The square root spreads the taps evenly over the disc. A draw of 0.25 gives half the radius,
    // which encloses a quarter of the area.
    const double off = shooter.aimError * std::sqrt(unit(random));
    player.tap(*tap + Point{off * std::cos(angle), off * std::sin(angle)});
  }
  // False as well if the frames run out with no end balloon.
  return player.balloon() == spiceFilled;
}

}  // namespace

void winSpiceInvaders(Player& player) {
  for (std::uint64_t seed = 1; !player.world().wonspice; ++seed) {
    // Seeds 1 to 19 each get a game.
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
