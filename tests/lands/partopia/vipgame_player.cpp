#include "lands/partopia/vipgame_player.h"

#include <cmath>
#include <deque>
#include <numbers>

namespace zv {
namespace {

constexpr int mostFramesForAToss = 24 * 10;
// A tap that starts nothing shows him nothing for this long, and he taps again.
constexpr int framesToNotice = 24;

// The table is still: the coin man stands in his place and wears no face.
bool stillTable(const Player& player) {
  const Clip* coinman = player.find("coinman"_art);
  return coinman && coinman->x == 0 && !player.find("coinmanhappy"_art) && !player.find("coinmanmad"_art);
}

Point slipped(Point aimedAt, Random& dice, double aimError) {
  const double reach = aimError * std::sqrt(dice.uniform());
  const double angle = 2 * std::numbers::pi * dice.uniform();
  return aimedAt + Point{reach * std::cos(angle), reach * std::sin(angle)};
}

// Runs frames until he has seen the table still for `lag` frames on end.
bool waitToSeeItStill(Player& player, int lag) {
  std::deque<bool> seen;
  for (int frame = 0; frame < mostFramesForAToss; ++frame) {
    seen.push_back(stillTable(player));
    if (static_cast<int>(seen.size()) > lag + 1) seen.pop_front();
    if (static_cast<int>(seen.size()) == lag + 1 && seen.front()) return true;
    player.frames();
  }
  return false;
}

}  // namespace

bool tossTheCoin(Player& player, const TossHand& hand) {
  Random dice{hand.seed};
  const int before = player.world().dacos;
  const SceneId table = player.world().scene;
  for (int tap = 0; tap < mostFramesForAToss / framesToNotice; ++tap) {
    EXPECT_TRUE(waitToSeeItStill(player, hand.lagFrames)) << "the coin man never settles";
    const Clip* bet = player.find("vipbet"_art);
    if (!bet || player.world().scene != table) return false;
    player.tap(slipped(bet->bounds().centre(), dice, hand.aimError));
    if (player.until([&] { return !stillTable(player); }, framesToNotice)) {
      EXPECT_TRUE(waitToSeeItStill(player, 0)) << "the toss never ends";
      return player.world().dacos > before;
    }
  }
  return false;
}

void leaveVipGame(Player& player) {
  ASSERT_TRUE(player.until([&] { return stillTable(player); }, mostFramesForAToss));
  player.tapOn(*player.find("vipescape"_art));
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Part3; }, 2));
}

}  // namespace zv
