/*
 * Shows one of two pages of unlocked replays by switching the visibility of buttons that are all
 * made up front. One press handler on the whole screen compares the point with the arrow, exit and
 * button areas. A pick sets `loadscene`, starts the slide down and calls `picked_`; the closing
 * callback waits until the slide is over.
 */
#include "menus/minigamemenu.h"

namespace zv {
namespace {

// In the order of `MinigameId`.
constexpr ArtName buttonArt[minigameCount] = {
    "mg1"_art,  "mg2"_art,  "mg3"_art,  "mg4"_art,  "mg5"_art,  "mg6"_art,  "mg7"_art,  "mg8"_art,
    "mg9"_art,  "mg10"_art, "mg11"_art, "mg12"_art, "mg13"_art, "mg14"_art, "mg15"_art, "mg16"_art,
    "mg17"_art, "mg18"_art, "mg19"_art, "mg20"_art, "mg21"_art, "mg22"_art, "mg23"_art, "mg24"_art,
};

}  // namespace

// The page is left out, so minigames twelve apart share a place: ids 5 and 17 both give slot 5,
// which is 288 across and 160 down from the first.
Rect minigamemenu::buttonArea(MinigameId minigame) {
  const int slot = static_cast<int>(minigame) % buttonsPerPage;
  return Rect{48, 24, 304, 104}.moved({slot % 2 * 288, slot / 2 * 80});
}

minigamemenu::minigamemenu(zelvane& owner, Action picked, Action closed)
    : SlidingScreen(owner, "mgmenu"_art, {.from = 656, .to = 56}, std::move(closed)),
      picked_(std::move(picked)) {
  for (int id = 0; id < minigameCount; ++id) {
    buttonstore.push_back(&place(buttonArt[id], buttonArea(static_cast<MinigameId>(id)).topLeft()));
  }
  whenPressed(screen, [this](Point point) { screenclick(screen.toLocal(point)); });
  showPage(1);
  click();
}

void minigamemenu::slid() {
  if (phase() == Phase::Closing) world.Inventorybg.stepOut();
}

void minigamemenu::showPage(int number) {
  LA.visible = number == 2;
  RA.visible = number == 1;
  for (Clip* button : buttonstore) button->visible = false;
  for (const MinigameId minigame : world.completedgames) {
    const int id = static_cast<int>(minigame);
    buttonstore[id]->visible = id / buttonsPerPage + 1 == number;
  }
}

void minigamemenu::screenclick(Point point) {
  if ((RA.visible && nextArea.strictlyContains(point)) ||
      (LA.visible && previousArea.strictlyContains(point))) {
    showPage(RA.visible ? 2 : 1);
    return click();
  }
  if (exitArea.strictlyContains(point)) {
    down();
    return click();
  }
  for (const MinigameId minigame : world.completedgames) {
    // The button's visibility tells apart two minigames that share an area on different pages.
    if (!buttonstore[static_cast<int>(minigame)]->visible || !buttonArea(minigame).strictlyContains(point))
      continue;
    world.loadscene = replayOf(minigame);
    // The menu slides away before the replay begins, time enough to decode what it shows.
    world.foreseePicked(world.loadscene);
    down();
    return picked_();
  }
}

// A pick only sets `loadgame`, and the closing callback reads it later. `loadgame` is initialised
// after the base constructor, so that constructor may store these callbacks but must not call
// them.
minigamemenu2::minigamemenu2(zelvane& owner, Action closed)
    : minigamemenu(
          owner,
          [this] {
            loadgame = true;
            click();
          },
          [this, closed = std::move(closed)] {
            if (!loadgame) return closed();
            world.scenechange(world.loadscene, world.returnPoint());
          }) {}

}  // namespace zv
