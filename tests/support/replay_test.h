#pragma once

#include "menus/high_scores.h"
#include "support/menu_touches.h"

namespace zv {

inline constexpr Point placeBeforeReplay{800, 320};

// Unlocks the minigame and picks it from the menu in the courtyard.
inline void enterReplay(Player& player, MinigameId minigame) {
  player.world().unlock(minigame);
  player.enter(SceneId::Castle, placeBeforeReplay);
  startReplay(player, minigame);
  ASSERT_EQ(player.world().scene, replayOf(minigame));
}

inline bool reachRetryPanel(Player& player, int mostFrames = 20000) {
  return player.until([&] { return player.find("tryagain"_art) != nullptr; }, mostFrames);
}

// Takes a replay through all that replays share: menu, run, new high score, retry, run, back, relaunch.
// `playRun` starts at the opening balloon and must earn a score; the run may then be left to end by itself.
inline void expectReplayProtocol(Player& player, MinigameId minigame, const Action& playRun) {
  ASSERT_NO_FATAL_FAILURE(enterReplay(player, minigame));
  playRun();
  ASSERT_TRUE(reachRetryPanel(player));
  EXPECT_THAT(player.texts(), Contains("NEW HIGH SCORE!"));

  const int before = player.switches();
  player.tap(tryinfo::retryArea.centre());
  ASSERT_EQ(player.switches(), before + 1);
  ASSERT_EQ(player.world().scene, replayOf(minigame));
  EXPECT_THAT(player.texts(),
              Contains(HighScore(player.world(), minigame).label(HighScore::Moment::BeforeRun)));
  playRun();
  ASSERT_TRUE(reachRetryPanel(player));

  player.tap(tryinfo::backArea.centre());
  player.frames(menuSlideFrames);
  closeMenu(player);
  ASSERT_EQ(player.world().scene, SceneId::Castle);
  EXPECT_EQ(player.place(), placeBeforeReplay);

  const std::optional<double> best = HighScore(player.world(), minigame).best();
  player.relaunch();
  EXPECT_EQ(HighScore(player.world(), minigame).best(), best);
}

}  // namespace zv
