#pragma once

#include "menus/fetchtalk.h"
#include "menus/minigamemenu.h"
#include "support/game_test.h"

// The menus, worked by touches alone.

namespace zv {

inline constexpr int menuSlideFrames = 16;  // the longest of them

// Holds still on the figure of a walk scene until the menu has come up.
inline void openMenu(Player& player) {
  player.until([&] { return player.world().Inventorybg.atRest(); });
  player.press(player.place());
  EXPECT_TRUE(player.until([&] { return player.world().menudown; }, 48)) << "the menu does not open";
  player.release();
  player.frames(menuSlideFrames);
}

// Taps a button that is shown, and waits for any screen that slides in or out.
inline void pressButton(Player& player, ArtName button) {
  const Clip* shown = player.find(button);
  ASSERT_TRUE(shown) << button.text << " is not offered";
  player.tapOn(*shown);
  player.frames(menuSlideFrames);
}

// By its end any switch that the menu posted has been made.
inline void closeMenu(Player& player) { pressButton(player, "_exit"_art); }

// Opens the menu, presses one button ("_save", "_load", "lautosave") and closes it again.
inline void useMenu(Player& player, ArtName button) {
  openMenu(player);
  pressButton(player, button);
  closeMenu(player);
}

// Sends the dorg for an item that lies in another scene, and waits until he has brought it.
inline void fetchItem(Player& player, ItemId item) {
  openMenu(player);
  pressButton(player, "fetchitemon"_art);
  const Clip* offer = player.find("dorgtalk"_art);
  ASSERT_TRUE(offer);
  for (int seen = 0; offer->currentFrame() != static_cast<int>(item); ++seen) {
    ASSERT_LT(seen, itemCount) << "the dorg does not offer it";
    player.tap(fetchtalk::nextArea.centre());
  }
  player.tap(fetchtalk::confirmArea.centre());
  closeMenu(player);
  EXPECT_TRUE(player.until([&] { return !player.world().dorgfetchtime; }));
}

// In either minigame menu, once it is open. Returns as the replay begins.
inline void pickMinigame(Player& player, MinigameId minigame) {
  const Clip* screen = player.find("mgmenu"_art);
  ASSERT_TRUE(screen);
  const auto tapOn = [&](const Rect& area) { player.tap(area.centre() + screen->position()); };
  if (static_cast<int>(minigame) >= minigamemenu::buttonsPerPage) tapOn(minigamemenu::nextArea);
  const int before = player.switches();
  tapOn(minigamemenu::buttonArea(minigame));
  EXPECT_TRUE(player.until([&] { return player.switches() != before; }, 2 * menuSlideFrames));
}

// From a walk scene into an unlocked replay.
inline void startReplay(Player& player, MinigameId minigame) {
  openMenu(player);
  pressButton(player, "minigamebuttonon"_art);
  pickMinigame(player, minigame);
}

}  // namespace zv
