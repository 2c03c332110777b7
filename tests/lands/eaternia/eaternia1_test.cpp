/*
 * Plays the first Eaternia scene and its zant-scaring game through a simulated player who walks,
 * talks and taps, then checks balloon numbers, clips on the stage and the shared world state. A
 * story round goes from startZants through thrown buns to a win, which clears the zants flag and
 * opens the road south, or to a panel where the player gives up or plays again. Gate enters the
 * scene before each of its tests, while the replay tests get in through enterReplay. Two tests
 * look past a single round, at the autosave and at the odds of clumsy players.
 */
#include "lands/eaternia/zants.h"
#include "lands/eaternia/zants_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point fromFarm{80, 320};
constexpr Point giveUp{368, 248}, again{592, 248};
constexpr Point quitCorner{920, 600};

class Gate : public GameTest {
 protected:
  Gate() {
    // Set before enter, so that both flags already hold when the scene is set up.
    world().musictest = world().pickupreminder = true;
    enter(SceneId::Eaternia1, fromFarm);
  }

  int zants() const { return static_cast<int>(findAll("zant"_art).size()); }
  // Counts the buns still lying in the top right corner, so one in hand or in the air is left out.
  // A full pile is 4, and one throw makes it 3.
  int pile() const {
    int count = 0;
    for (const Clip* bun : findAll("food"_art)) count += bun->x >= 880 && bun->y <= 80;
    return count;
  }
};

TEST_F(Gate, ScaringEveryZantOpensTheRoadSouthForGood) {
  EXPECT_EQ(zants(), 20);
  EXPECT_EQ(talkTo("eaternian"_art, 0), 196);
  EXPECT_EQ(walkOut(SceneId::Eaternia2), Stopped::NoWay);

  startZants(*this);
  EXPECT_THAT(texts(), Contains("GO!"));
  EXPECT_THAT(world().quests, ElementsAre(QuestId::ScareZants));
  // A fatal assertion inside a helper ends just that helper; this wrapper makes it end the test
  // too.
  ASSERT_NO_FATAL_FAILURE(finishZants(*this));
  EXPECT_FALSE(world().zants);
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::ScareZants));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Zants));
  // The win has to be in the autosave at once, before he leaves the scene.
  EXPECT_EQ(world().AUTOSAVE.get<int>("scene"), 45);
  EXPECT_EQ(world().AUTOSAVE.get<bool>("zants"), false);
  EXPECT_EQ(talkTo("eatcook"_art, 0), 194);
  EXPECT_EQ(talkTo("eaternian"_art, 0), 193);
  // Walking out and back builds the scene anew, so the checks below show that the open road comes
  // from the world state and not from clips left over from the win.
  ASSERT_EQ(walkOut(SceneId::Eaternia2), Stopped::Scene);
  ASSERT_EQ(walkOut(SceneId::Eaternia1), Stopped::Scene);
  EXPECT_EQ(place(), Point(480, 560));

  EXPECT_EQ(zants(), 0);
  EXPECT_FALSE(find("eaternia1gate"_art));
  EXPECT_TRUE(find("eat1smoke"_art));
}

TEST_F(Gate, FourWastedBunsLoseAndTheCookOffersTheGameAgain) {
  ASSERT_NO_FATAL_FAILURE(loseZants(*this));
  EXPECT_EQ(zants(), 20);
  tap(giveUp);
  frames();
  EXPECT_EQ(pile(), 4);
  EXPECT_EQ(world().scene, SceneId::Eaternia1);
  // The clip is gone while no game runs and comes back with the next start, as checked below.
  EXPECT_FALSE(find("nope"_art));

  startZants(*this);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::ScareZants));
  EXPECT_TRUE(find("nope"_art));
  // Nobody who only watches wins.
  frames(2000);
  // No balloon and a flag still set: the round is neither won nor lost after 2000 idle frames.
  EXPECT_EQ(balloon(), 0);
  EXPECT_TRUE(world().zants);
}

TEST_F(Gate, TheQuitCornerTakesTheBunAwayAndNeverThrowsOne) {
  startZants(*this);
  tap({480, 320});
  EXPECT_EQ(pile(), 3);
  frames(3);
  tap({480, 200});  // one bun at a time
  EXPECT_EQ(pile(), 3);
  tap(quitCorner);
  EXPECT_EQ(balloon(), 197);
  EXPECT_EQ(pile(), 3);
  // The total equals the pile, so the thrown bun is no longer anywhere on the stage.
  EXPECT_EQ(findAll("food"_art).size(), 3U);
  // A second tap in the corner while the balloon is open must change nothing.
  tap(quitCorner);
  EXPECT_EQ(balloon(), 197);

  tap(again);
  frames();
  EXPECT_EQ(balloon(), 0);
  EXPECT_EQ(pile(), 4);
  EXPECT_EQ(zants(), 20);
  EXPECT_THAT(texts(), Contains("GO!"));
  tap({300, 160});
  EXPECT_EQ(pile(), 3);
}

TEST_F(Gate, LeavingAfterGivingUpBringsAFreshSwarm) {
  startZants(*this);
  tap(quitCorner);
  tap(giveUp);
  frames();
  ASSERT_EQ(walkOut(SceneId::Farm), Stopped::Scene);
  ASSERT_EQ(walkOut(SceneId::Eaternia1), Stopped::Scene);
  EXPECT_EQ(zants(), 20);
  EXPECT_EQ(pile(), 4);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::ScareZants));
}

TEST_F(Gate, TheFirstBunThatScaresTheLastZantWinsInTheNextFrame) {
  startZants(*this);
  constexpr Point crowd{480, 320};
  // With the whole swarm on one point a single bun reaches all of them. The cast is needed because
  // findAll hands out const clips.
  for (const Clip* zant : findAll("zant"_art)) const_cast<Clip*>(zant)->moveTo(crowd);
  tap(crowd);
  // The limit covers one throw from the tap to its effect, with two frames to spare.
  ASSERT_TRUE(until([&] { return zants() == 0; }, ZantGame::timeslice + ZantGame::pull + 2));
  // The frame that removes the last zant opens no balloon yet; the next one does.
  EXPECT_EQ(balloon(), 0);
  frames();
  EXPECT_EQ(balloon(), 198);
  closeBalloon();
  frames(30);
  EXPECT_EQ(pile(), 3);
  EXPECT_FALSE(find("eaternia1gate"_art));
}

TEST_F(Gate, TheOracleHearsOfEaterniaOnceAndNotWithItsChalice) {
  EXPECT_EQ(std::ranges::count(world().oraclespeech, 102), 1);
  enter(SceneId::Eaternia1, fromFarm);
  EXPECT_EQ(std::ranges::count(world().oraclespeech, 102), 1);
  // Emptied first, so that an entry found afterwards could only come from the visit with the
  // chalice.
  world().oraclespeech.clear();
  world().haseaternianchalice = true;
  enter(SceneId::Eaternia1, fromFarm);
  EXPECT_THAT(world().oraclespeech, IsEmpty());
}

TEST_F(Gate, AWinWithTheReplayUnlockedAnnouncesNothing) {
  world().unlock(MinigameId::Zants);
  ASSERT_NO_FATAL_FAILURE(winZants(*this));
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::ScareZants));
}

// Twenty children who see a quarter of a second late and aim up to 16 points off.
TEST_F(Gate, MostChildrenWinWithinFiveTries) {
  int winners = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    enter(SceneId::Eaternia1, {720, 120});
    startZants(*this);
    for (int tries = 1; tries <= 5; ++tries) {
      // Gives each try its own seed: child 1 uses 11 to 15, child 2 uses 21 to 25, so no two tries
      // share one.
      if (throwBuns(*this, {.seed = seed * 10 + tries})) {
        ++winners;
        break;
      }
      tap(again);
      frames();
    }
    // A win clears this flag, and without the reset the next child would find no swarm to scare.
    world().zants = true;
  }
  RecordProperty("children who won", winners);
  std::cout << "zants: " << winners << " of 20 children won within five tries\n";
  EXPECT_GE(winners, 15);
}

class ZantsReplay : public GameTest {};

// The best score stands at the top left before and after the run, the running score a little to its right.
TEST_F(ZantsReplay, TheScoreLabelMovesForTheRunAndBackForTheBest) {
  ASSERT_NO_FATAL_FAILURE(enterReplay(*this, MinigameId::Zants));
  const Clip* label = find("mzantstext"_art);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->position(), Point(320, 17));
  closeBalloon();
  frames();
  EXPECT_EQ(label->position(), Point(384, 17));
  for (int buns = 0; buns < ZantGame::buns; ++buns) {
    tap({40, 600});
    // Waits out the whole throw, because a tap made while a bun is under way is ignored and the
    // loop would then use up too few buns.
    frames(ZantGame::timeslice + ZantGame::pull + 2);
  }
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_EQ(label->position(), Point(320, 17));
}

TEST_F(ZantsReplay, CountsZantsOverWavesUntilOneIsLeft) {
  expectReplayProtocol(*this, MinigameId::Zants, [this] {
    EXPECT_EQ(listen(), 466);
    // A replay wave starts with 5 zants, against 20 in the story.
    EXPECT_EQ(findAll("zant"_art).size(), 5U);
    throwBuns(*this);
  });
}

}  // namespace
}  // namespace zv
