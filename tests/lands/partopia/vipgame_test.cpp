/*
 * Checks the coin toss from the press of the bet to the way out: when the money changes, when the
 * player gets to see it, and when the buttons answer. The toss may go either way, so a test reads
 * the outcome from world().dacos and expects accordingly, or tosses until it wins. The balance in
 * world(), its saved copy and the text on show are checked apart, because they don't change at the
 * same moment.
 */
#include <limits>

#include "lands/partopia/vipgame_player.h"

namespace zv {
namespace {

constexpr int landingFrame = 65;
constexpr int mostDacos = std::numeric_limits<int>::max();

class VipTable : public GameTest {
 protected:
  void sitDown(int dacos) {
    world().dacos = dacos;
    enter(SceneId::Vipgame, {480, 432});
  }
  // Empty when nothing was ever stored under the key, which is not the same as a stored 0.
  std::optional<int> saved(const char* key) const { return world().SAVEGAME.get<int>(key); }
  bool shows(ArtName symbol) const { return find(symbol) != nullptr; }
  bool plays(const char* sound) const { return std::ranges::count(sounds(), sound) > 0; }
  // Until the coin man is back in his place with a face on.
  bool waitForTheResult() {
    return until([this] { return shows("coinmanhappy"_art) || shows("coinmanmad"_art); }, 24 * 10);
  }
};

TEST_F(VipTable, TheBetIsSettledAtThePressAndShownWhenTheCoinManIsBack) {
  sitDown(7);
  const Point bet = find("vipbet"_art)->bounds().centre();
  // Pressed but not released until the coin has landed: the checks in between show that the bet
  // needs no release.
  press(bet);
  const bool won = world().dacos == 35;
  ASSERT_EQ(world().dacos, won ? 35 : 0);
  EXPECT_EQ(saved("dacos"), world().dacos) << "saved at the press";
  EXPECT_THAT(texts(), Contains("dacos:7"));
  // 64 frames bring the toss to just before the landing, and the single frame after these checks
  // is the 65th.
  frames(landingFrame - 1);
  EXPECT_NE(find("coinmancoin"_art)->y, 400);
  EXPECT_FALSE(plays("fliphit"));
  frames();
  release();
  EXPECT_EQ(find("coinmancoin"_art)->y, 400) << "the coin lands in the 65th frame";
  EXPECT_TRUE(plays("fliphit"));
  EXPECT_EQ(find("coinmancoin"_art)->currentFrame(), won ? 1 : 5);

  // Neither button answers until the last sound of the toss is over.
  tap(bet);
  tapOn(*find("vipescape"_art));
  EXPECT_EQ(world().scene, SceneId::Vipgame);
  EXPECT_THAT(texts(), Contains("dacos:7"));
  ASSERT_TRUE(waitForTheResult());
  EXPECT_THAT(texts(), Contains("dacos:" + std::to_string(world().dacos)));
  EXPECT_EQ(shows("coinmanhappy"_art), won);
  EXPECT_TRUE(plays(won ? "viplose" : "vipwin")) << "he groans when the player wins";
  EXPECT_EQ(saved("maxdacos"), won ? 35 : 0) << "raised after a win only";
  tapOn(*find("vipescape"_art));
  EXPECT_EQ(world().scene, SceneId::Vipgame);

  // While the face is on, the escape does nothing; it works once the plain clip is back.
  ASSERT_TRUE(until([this] { return shows("coinman"_art); }, 24 * 3));
  tapOn(*find("vipescape"_art));
  EXPECT_EQ(world().scene, SceneId::Part3);
}

TEST_F(VipTable, APurseWithNothingInItIsRefusedWithASoundAlone) {
  for (const int dacos : {0, -5}) {
    sitDown(dacos);
    frames(6);  // the click of the last escape dies away
    tapOn(*find("vipbet"_art));
    EXPECT_TRUE(plays("dacoout"));
    EXPECT_FALSE(plays("buttonclick"));
    tapOn(*find("vipescape"_art));
    frames(10);
    EXPECT_EQ(world().scene, SceneId::Vipgame) << "not while the purse is being shaken";
    EXPECT_EQ(find("coinman"_art)->x, 0);
    EXPECT_EQ(world().dacos, dacos);
    EXPECT_EQ(saved("dacos"), std::nullopt);
    // The refusal sound blocks the escape, so it has to end before the next tap can count.
    ASSERT_TRUE(until([this] { return !plays("dacoout"); }, 24 * 3));
    frames();
    tapOn(*find("vipescape"_art));
    EXPECT_EQ(world().scene, SceneId::Part3);
    EXPECT_TRUE(world().fromvipgame);
  }
}

// Five times the stake, as far as the balance can count: it is saved at once, and must stay a number that
// the next load can read back.
TEST_F(VipTable, AWinMultipliesByFiveAndStopsAtTheLargestBalance) {
  // 429,496,729 times five is 2,147,483,645, two below the largest int. One daco more would give
  // 2,147,483,650, which no longer fits, so the balance stops at the limit.
  const std::pair<int, int> wins[] = {{1, 5}, {429'496'729, 2'147'483'645}, {429'496'730, mostDacos}};
  for (const auto& [stake, winnings] : wins) {
    bool won = false;
    // A lost toss leaves 0, so each try sits down again with the full stake.
    for (int toss = 0; toss < 20 && !won; ++toss) {
      sitDown(stake);
      won = tossTheCoin(*this);
      EXPECT_EQ(world().dacos, won ? winnings : 0) << stake;
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(saved("dacos"), winnings);
    EXPECT_EQ(saved("maxdacos"), winnings);
    ASSERT_NO_FATAL_FAILURE(leaveVipGame(*this));
    EXPECT_THAT(texts(), Contains("dacos = " + std::to_string(winnings)));
  }
}

}  // namespace
}  // namespace zv
