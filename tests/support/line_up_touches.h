#pragma once

#include "shell/songs.h"
#include "support/battler.h"
#include "support/game_test.h"

// The line-up screen and the result card, worked by touches alone.

namespace zv {

inline constexpr int lineUpSlideFrames = 16;
inline constexpr int cardSlideFrames = 18;

inline void tapInstrument(Player& player, InstrumentId instrument) {
  player.tapOn(player.world().Inventorybg.icon(instrument));
}

// Once a song's offer has been closed: waits for the screen, hears out any lesson, and taps the picks.
inline void pickLineUp(Player& player, const LineUp& picks) {
  const auto risen = [&] {
    const Clip* screen = player.find("musicinterface"_art);
    return screen && screen->worldMatrix().ty == 0;
  };
  ASSERT_TRUE(player.until(risen, 2 * lineUpSlideFrames)) << "the line-up screen does not open";
  player.frames();
  player.listen();
  for (const InstrumentId pick : picks) tapInstrument(player, pick);
}

inline void pressPlay(Player& player) {
  const Clip* play = player.find("playmusic"_art);
  ASSERT_TRUE(play) << "Play is not offered: are all three owned?";
  player.tapOn(*play);
}

// From a closed offer all the way to the song's stage, where `playBattle` can take over.
inline void lineUpAndStart(Player& player, const LineUp& picks) {
  ASSERT_NO_FATAL_FAILURE(pickLineUp(player, picks));
  ASSERT_NO_FATAL_FAILURE(pressPlay(player));
  player.frames(cardSlideFrames);
  player.listen();
  player.frames();

  const int before = player.switches();
  player.tap(playArea.centre());
  ASSERT_TRUE(player.until([&] { return !player.find("receptronint"_art); }, cardSlideFrames));
  if (player.switches() == before) player.listen();
  const SceneId stage = songInfo(player.world().song).stage;
  ASSERT_TRUE(player.until([&] { return player.world().scene == stage; }, 2)) << "the battle does not begin";
}

// From a ruler's offer that has just opened, through the line-up and the stage, back to his hall. True for a
// win.
inline bool battleFromOffer(Player& player, const LineUp& band, SceneId hall) {
  player.closeBalloon();
  lineUpAndStart(player, band);
  const bool won = playBattle(player);
  EXPECT_TRUE(player.until([&] { return player.world().scene == hall; }, 10));
  return won;
}

}  // namespace zv
