/*
 * Plays the bottomless pit through scripted players, first as a scene of the story and then as a
 * replay. The story tests enter Tbp and follow the fall to one of its ends: junk, the quit button
 * or the bottom. The replay tests enter MTbp, where the distance counts up and serves as the
 * score. A test that needs several seeds builds a new Player for each, so that no state passes
 * from one child to the next.
 */
#include "lands/eaternia/tbp.h"

#include "lands/eaternia/eaternia4.h"

#include "drive/thumb.h"
#include "lands/eaternia/pit_player.h"
#include "lands/eaternia/singer_player.h"
#include "support/arrange.h"
#include "support/replay_test.h"

namespace zv {
namespace {

using enum SceneId;

class BottomlessPit : public GameTest {
 protected:
  void jumpIn() { enter(Tbp, {480, 420}); }
  // The first text on the screen that begins with "distance=", or an empty string while there is
  // none, which is how a test sees that the count has not begun.
  std::string counter() const {
    for (const std::string& text : texts()) {
      if (text.starts_with("distance=")) return text;
    }
    return "";
  }
};

TEST_F(BottomlessPit, TheOpeningHoldsTheFallAndTheCounterCountsDownFrom800) {
  jumpIn();
  EXPECT_EQ(balloon(), 226);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::ReachPitBottom));
  // Ten frames under the open balloon would show a fall that started too early, as a counter or as
  // a figure that has left its start.
  frames(10);
  EXPECT_EQ(counter(), "");
  EXPECT_EQ(find("fallguy"_art)->position(), PitFall::figureStart);
  closeBalloon();
  // By the time closeBalloon returns, the count has already taken its first step, from 800 to 799.
  EXPECT_EQ(counter(), "distance=799");
  EXPECT_THAT(sounds(), Contains("fallwind"));
}

// Off the screen nothing could reach him, so the fall could not be lost.
TEST(BottomlessPitEdges, ThePadNeverSteersHimOffTheTopOrTheBottom) {
  for (const auto& [way, edge] : {std::pair{Point{0, -1}, 0.0}, {Point{0, 1}, playArea.bottom}}) {
    bool reached = false;
    // A fall can end in a balloon before he gets to the edge, so up to nine seeds are tried until
    // one brings him there.
    for (std::uint64_t seed = 1; seed < 10 && !reached; ++seed) {
      Player player({.seed = seed});
      player.world().dpadcontrol = true;
      player.enter(Tbp, {480, 420});
      player.closeBalloon();
      Thumb thumb(player);
      for (int frame = 0; frame < 90 && player.balloon() == 0; ++frame) {
        thumb.steer(player.find("fallguy"_art)->position(), way);
        player.frames();
        const double y = player.find("fallguy"_art)->y;
        ASSERT_GE(y, 0);
        ASSERT_LE(y, playArea.bottom);
        // Within 8 points counts as near: at the top, a y of 5 will do. Without this the bounds
        // above would also hold for a figure who hardly moved.
        reached = reached || std::abs(y - edge) <= 8;
      }
    }
    EXPECT_TRUE(reached) << "he never gets near " << edge;
  }
}

TEST_F(BottomlessPit, AHitSendsHimBackUpOnceTheBalloonIsClosed) {
  jumpIn();
  fallIntoJunk(*this);
  EXPECT_EQ(world().scene, Eaternia4);
  EXPECT_TRUE(world().fromtbp);
  EXPECT_TRUE(world().tbpquest);
  // An ASSERT inside a helper returns from that helper alone; the wrapper is what stops this test
  // as well.
  ASSERT_NO_FATAL_FAILURE(comeIntoTheHall(*this));
  EXPECT_EQ(place(), eaternia4::start);
}

TEST_F(BottomlessPit, TheQuitButtonSendsHimBackUpWithNoWindLeft) {
  jumpIn();
  quitTheFall(*this);
  EXPECT_EQ(world().scene, Eaternia4);
  EXPECT_THAT(sounds(), Not(Contains("ridewind")));
}

TEST_F(BottomlessPit, AFallLeftAloneEndsInTheJunk) {
  // Nobody steers in these falls. Each seed must lead to balloon 227 by itself within the limit of
  // 800.
  for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
    Player idle({.seed = seed});
    idle.enter(Tbp, {480, 420});
    idle.closeBalloon();
    ASSERT_TRUE(idle.until([&] { return idle.balloon() == 227; }, 800)) << "seed " << seed;
  }
}

// The chalice comes from the song, won in the hall; the pit opens with the oven, fixed with Feard's wrench.
// Both are arranged here; the playthrough wins them.
TEST_F(BottomlessPit, AfterTheSongTheChaliceRisesUntilItIsCaught) {
  world().fixedoven = true;
  pickStartingLineUps(world());
  enter(Eaternia4, eaternia4::arrivals[0]);
  ASSERT_NO_FATAL_FAILURE(
      winTheEaterniaSong(*this, {InstrumentId::Guitar, InstrumentId::Piano, InstrumentId::Sax}));
  ASSERT_NO_FATAL_FAILURE(watchTheThrow(*this));
  ASSERT_NO_FATAL_FAILURE(jumpIntoThePit(*this));
  EXPECT_TRUE(find("eatchalice"_art));
  ASSERT_NO_FATAL_FAILURE(fallToTheBottom(*this));
  EXPECT_TRUE(world().haseaternianchalice);
  EXPECT_THAT(world().Chalicename, ElementsAre("Eaternia"));
  EXPECT_THAT(world().completedquests, Contains(QuestId::CatchChalice));

  // A second jump with the chalice already won: it must not rise again.
  jumpIn();
  EXPECT_FALSE(find("eatchalice"_art));
}

// Measures how hard the fall is, with players who see late and aim badly. A child keeps the same
// Player through all five tries and counts once at most, because the first success ends the tries.
TEST(BottomlessPitBar, MostChildrenReachTheBottomWithinFiveTries) {
  constexpr int children = 20;
  int won = 0;
  for (std::uint64_t seed = 1; seed <= children; ++seed) {
    Player child({.seed = seed});
    for (int attempt = 0; attempt < 5; ++attempt) {
      child.enter(Tbp, {480, 420});
      if (fallDownThePit(child, {.seed = seed, .lag = 6, .aimError = 16})) {
        ++won;
        break;
      }
    }
  }
  std::printf("children who reached the bottom: %d of %d\n", won, children);
  // The bar is three quarters of the children: 15 of 20 pass, 14 do not.
  EXPECT_GE(won, 15);
}

TEST_F(BottomlessPit, TheReplayCountsUpFasterAfterEachSpeedUp) {
  world().unlock(MinigameId::BottomlessPit);
  bool counted = false;
  for (std::uint64_t seed = 1; seed < 10 && !counted; ++seed) {
    Player player({.seed = seed});
    player.world().unlock(MinigameId::BottomlessPit);
    player.enter(MTbp, {0, 0});
    EXPECT_EQ(player.balloon(), 445);
    EXPECT_THAT(player.texts(), Contains("Highscore = 0"));
    player.closeBalloon();
    EXPECT_THAT(player.texts(), Contains("distance=1"));
    EXPECT_THAT(player.texts(), Not(Contains("Highscore = 0")));
    player.frames(100);
    // This run ended within the hundred frames, so its count says nothing about the speed; the
    // next seed tries again.
    if (player.find("tryagain"_art)) continue;
    std::vector<std::string> seen = player.texts();
    player.frames();
    const std::vector<std::string> next = player.texts();
    // From 1, a hundred frames at one point each give 101. The very next frame must show 104, a
    // step of three. Both readings have to match in the same run.
    counted = std::ranges::count(seen, "distance=101") && std::ranges::count(next, "distance=104");
  }
  // Fails if no seed lasted long enough to show the change of speed.
  EXPECT_TRUE(counted);
}

TEST_F(BottomlessPit, TheReplayFollowsTheProtocolWithTheDistanceAsItsScore) {
  std::uint64_t seed = 0;
  // The lambda holds `seed` by reference and raises it before each run, so the first run plays
  // with seed 1 and later ones do not repeat its aim.
  expectReplayProtocol(*this, MinigameId::BottomlessPit,
                       [&] { fallDownThePit(*this, {.seed = ++seed, .lag = 6, .aimError = 16}); });
}

}  // namespace
}  // namespace zv
