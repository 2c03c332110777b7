/*
 * Checks how replays end, score and lead back to the story, without playing the minigames
 * themselves. Every replay scene is swapped for a small one that ends at one press and scores its
 * x, so a test picks its score by where it taps. After the ending sound comes the retry panel,
 * where retryArea starts another run and backArea leads towards the story.
 */
#include "menus/replay.h"

#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point lostRun{10, 10};

// A run ends at the first press, and scores the x of that press.
class PressToScore : public Scene {
 public:
  // It leaves the music as it finds it.
  PressToScore(zelvane& owner, Point entryPoint) : Scene(owner, entryPoint) {
    world.nowplaying = world.musicselect;
  }

 private:
  void sceneset() override { replay.begin(); }
  void onPress(Point point) override {
    if (replay.over()) return;
    replay.show("running");
    replay.gameOver(play("recordout"_sound, 2), point == lostRun ? std::nullopt : std::optional(point.x));
  }

  Replay replay{*this, "highscoretext"_art, {480, 584}};
};

// Adding under an id that allScenes already has puts PressToScore in its place. The registry is
// static, so the address the fixture hands to GameTest stays valid.
const SceneRegistry& withStandIns() {
  static const SceneRegistry registry = [] {
    SceneRegistry scenes = allScenes();
    for (int id = 0; id < minigameCount; ++id)
      scenes.add<PressToScore>(replayOf(static_cast<MinigameId>(id)));
    return scenes;
  }();
  return registry;
}

class Replays : public GameTest {
 protected:
  Replays() : GameTest({.scenes = &withStandIns()}) {}

  // True if it was announced as the best.
  bool run(Point press) {
    tap(press);
    EXPECT_FALSE(find("tryagain"_art)) << "the panel waits for the sound";
    EXPECT_TRUE(reachRetryPanel(*this));
    return std::ranges::count(texts(), "NEW HIGH SCORE!") > 0;
  }
  bool score(double value) { return run({value, 100}); }
  void retry() { tap(tryinfo::retryArea.centre()); }
  void back() {
    tap(tryinfo::backArea.centre());
    frames(menuSlideFrames);
  }
};

TEST_F(Replays, EachHasItsOwnButtonAndItsOwnHighScore) {
  for (int id = 0; id < minigameCount; ++id) {
    SCOPED_TRACE(id);
    // Scores run from 100 upward, one per id; if two games shared a record, one of them would show
    // the other's number in the second loop.
    expectReplayProtocol(*this, static_cast<MinigameId>(id), [&] { tap({100 + id, 100}); });
  }
  for (int id = 0; id < minigameCount; ++id) {
    EXPECT_EQ(HighScore(world(), static_cast<MinigameId>(id)).best(), 100 + id);
  }
}

TEST_F(Replays, ACountMustBeatTheBest) {
  enterReplay(*this, MinigameId::BoxLaunch);
  EXPECT_THAT(texts(), ElementsAre("Highscore = 1 rounds"));
  // The best starts at 1, so 1 only ties it; 7 beats it, and neither a second 7 nor 3 does.
  for (const auto& [count, best] : {std::pair{1, false}, {7, true}, {7, false}, {3, false}}) {
    EXPECT_EQ(score(count), best) << count;
    retry();
  }
  EXPECT_EQ(world().SAVEGAME.get<int>("mboosterballcount"), 7);
  score(8);
  EXPECT_THAT(texts(), Contains("Highscore = 8 rounds"));
}

TEST_F(Replays, ATimeCountsOnlyWhenWonAndLower) {
  enterReplay(*this, MinigameId::GhostMaze);
  EXPECT_FALSE(run(lostRun));
  EXPECT_THAT(texts(), ElementsAre("running"));
  EXPECT_FALSE(world().SAVEGAME.has("mghost"));
  retry();
  EXPECT_TRUE(score(41.27));
  EXPECT_THAT(texts(), Contains("Highscore =41.27"));
  retry();
  EXPECT_THAT(texts(), ElementsAre("Highscore =\n41.27"));
  EXPECT_FALSE(score(41.28));
  retry();
  // Times compare as numbers: 9.5 beats 41.27, though as text it would sort after it.
  EXPECT_TRUE(score(9.5));
}

TEST_F(Replays, BackRestoresTheAutosaveAndASaveThereResumesTheStory) {
  enterReplay(*this, MinigameId::Jogging);
  const Record::Values autosaved = world().AUTOSAVE.values();
  world().dacos = 5;
  score(1);
  tap(tryinfo::backArea.topLeft());
  EXPECT_EQ(world().dacos, 5) << "the edge is not part of the key";
  back();
  EXPECT_EQ(world().dacos, 0);
  EXPECT_EQ(world().scene, SceneId::MJogging);

  pressButton(*this, "_save"_art);
  // The save names the scene of the story, not the replay on screen; the switch to it waits until
  // the menu closes.
  EXPECT_EQ(world().SAVEGAME.get<int>("scene"), static_cast<int>(SceneId::Castle));
  closeMenu(*this);
  EXPECT_EQ(world().scene, SceneId::Castle);
  EXPECT_EQ(world().AUTOSAVE.values(), autosaved);
}

TEST_F(Replays, OneStartedFromTheTitleLeadsBackIntoTheStory) {
  world().unlock(MinigameId::Zants);
  // Set before enter so that the autosave taken there holds it; the relaunch then drops the
  // running game, so the flag can only come back from that record.
  world().fedguard = true;
  enter(SceneId::Castle, placeBeforeReplay);
  relaunch();
  const minigamemenu2 menu(world(), [] { ADD_FAILURE() << "closed without a pick"; });
  frames(menuSlideFrames);
  pickMinigame(*this, MinigameId::Zants);
  ASSERT_EQ(world().scene, SceneId::MEaternia1);
  score(1);
  back();
  closeMenu(*this);
  EXPECT_EQ(world().scene, SceneId::Castle);
  EXPECT_TRUE(world().fedguard);
}

TEST_F(Replays, BackWithoutAnAutosaveBeginsANewGame) {
  enterReplay(*this, MinigameId::Jogging);
  // No item has the number 17, so the autosave no longer counts as a game and back finds nothing
  // to restore.
  world().AUTOSAVE.set("inventory", 17);
  world().fedguard = true;
  score(1);
  back();
  EXPECT_FALSE(world().menudown);
  EXPECT_FALSE(world().fedguard);
  EXPECT_EQ(world().loadscene, SceneId::HouseInt);
}

}  // namespace
}  // namespace zv
