#pragma once

#include <vector>

#include "menus/sliding_screen.h"

namespace zv {

// Two pages with a button for each unlocked minigame. A pick puts its replay in `loadscene` and closes it.
class minigamemenu : public SlidingScreen {
 public:
  static constexpr int buttonsPerPage = 12;
  // In the screen's points, edges excluded.
  static Rect buttonArea(MinigameId minigame);
  static constexpr Rect previousArea{48, 520, 168, 584};
  static constexpr Rect nextArea{472, 520, 592, 584};
  static constexpr Rect exitArea{192, 512, 448, 592};

  // `picked` is called at the press itself.
  minigamemenu(zelvane& owner, Action picked, Action closed);

 private:
  void slid() override;
  void screenclick(Point point);
  void showPage(int number);

  Action picked_;
  std::vector<Clip*> buttonstore;  // by minigame
  Clip& LA = place("leftarr"_art, previousArea.topLeft());
  Clip& RA = place("rightarr"_art, nextArea.topLeft());
};

// The title screen's. It starts the picked replay by itself, and calls `closed` only if there is none.
class minigamemenu2 : public minigamemenu {
 public:
  minigamemenu2(zelvane& owner, Action closed);

 private:
  bool loadgame = false;
};

}  // namespace zv
