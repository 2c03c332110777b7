/*
 * Combs fleaks in the story and in the replay, and checks how a game is won, lost or left. Story
 * games start at a known spot beside the mus, because an unrewarded end must put the player back
 * there with fleakwin still false. Replay waves are recognised as won by their sound.
 */
#include "drive/thumb.h"
#include "lands/home/farm_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point besideMus{352, 256};

class FleaCombing : public GameTest {
 protected:
  void start() { enter(SceneId::FleakScene, besideMus); }
  void expectBackUnrewarded() {
    ASSERT_EQ(world().scene, SceneId::Farm);
    EXPECT_EQ(place(), besideMus);
    EXPECT_FALSE(world().fleakwin);
  }
  void combWave() {
    listen();
    // The chase stops at the winning sound, before the next grid is laid, so callers can watch
    // that happen.
    chaseFleaks(*this, [this] { return std::ranges::count(sounds(), "peelwin") > 0; });
  }
};

TEST_F(FleaCombing, ChasingTheNearestFleakWinsMostGames) {
  constexpr int games = 30;
  int wins = 0;
  for (int game = 0; game < games; ++game) {
    // The player returns this very flag, so a win left over from the last game would count again.
    world().fleakwin = false;
    start();
    wins += playFleaCombing(*this);
  }
  EXPECT_GT(wins, games / 2);
}

TEST_F(FleaCombing, TheCombStaysOnTheBoardAndALossWaitsForTheFarmersTip) {
  world().dpadcontrol = true;
  start();
  listen();
  const Clip& comb = *find("comb"_art);
  {
    Thumb thumb(*this);
    // Heads diagonally for the lower right until time runs out; the comb must stop in that corner
    // of the board, at {896, 616}.
    thumb.steer(comb.position(), {1, 1});
    ASSERT_TRUE(until([this] { return balloon() != 0; }, 385));
  }
  EXPECT_EQ(comb.position(), Point(896, 616));
  EXPECT_EQ(listen(), 34);
  expectBackUnrewarded();
}

TEST_F(FleaCombing, ClosingTheBalloonOverTheQuitButtonDoesNotQuit) {
  start();
  // A point covered by both the balloon and the quit button. The first tap may close the balloon
  // but must not reach the button; the second one quits.
  constexpr Point onBoth{910, 50};
  tap(onBoth);
  ASSERT_EQ(world().scene, SceneId::FleakScene);
  EXPECT_THAT(texts(), Contains("Fleaks:0"));
  tap(onBoth);
  expectBackUnrewarded();
}

TEST_F(FleaCombing, AWonWaveLaysAFreshGridThatWaitsForTheJingle) {
  enterReplay(*this, MinigameId::FleaCombing);
  combWave();
  EXPECT_THAT(texts(), Contains("Fleaks = 10"));
  frames(20);
  ASSERT_EQ(findAll("fleak"_art).size(), 20);
  EXPECT_EQ(find("comb"_art)->position(), Point(448, 512));
  const Clip& first = *findAll("fleak"_art).back();
  // Still at its starting place 20 frames after the win; 30 frames later it must have moved.
  EXPECT_EQ(first.position(), Point(376, 256));
  frames(30);
  EXPECT_NE(first.position(), Point(376, 256));
}

TEST_F(FleaCombing, TheReplayKeepsItsHighScore) {
  expectReplayProtocol(*this, MinigameId::FleaCombing, [this] { combWave(); });
}

}  // namespace
}  // namespace zv
