/*
 * Joins the open and finished quests in one list and turns through it as a ring, with the quest's
 * number as the frame to show.
 */
#include "menus/questsmenu.h"

#include <algorithm>

namespace zv {

questsmenu::questsmenu(zelvane& owner, Action closed)
    : SlidingScreen(owner, "questlog"_art, {.from = 640, .to = 80}, std::move(closed)),
      questlist(world.quests) {
  questlist.insert(questlist.end(), world.completedquests.begin(), world.completedquests.end());
  // `turn` divides by the list's size and `showPage` reads an entry, so the list must not be
  // empty.
  if (questlist.empty()) questlist = {QuestId::MusicTest};

  addButton("leftarr"_art, {48, 480}, [this] { turn(-1); });
  addButton("leftarr"_art, {592, 544}, [this] { turn(1); }).rotation = 180;
  addButton("qexit"_art, {192, 464}, [this] {
    click();
    world.playEffect("recordout"_sound);
    down();
  });
  showPage();
  click();
}

void questsmenu::turn(int pages) {
  const int count = static_cast<int>(questlist.size());
  // Adding `count` keeps a step back from page 0 in range: with 3 quests, (0 - 1 + 3) % 3 is 2,
  // the last page.
  page = (page + pages + count) % count;
  showPage();
  click();
}

void questsmenu::showPage() {
  const QuestId quest = questlist[page];
  screen.gotoAndStop(static_cast<int>(quest));
  CM.visible = std::ranges::count(world.completedquests, quest) > 0;
}

}  // namespace zv
