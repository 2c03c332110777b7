#pragma once

#include <vector>

#include "menus/sliding_screen.h"

namespace zv {

// The quest log: a page for each open quest, then one for each finished quest, newest first.
class questsmenu : public SlidingScreen {
 public:
  questsmenu(zelvane& owner, Action closed);

 private:
  void turn(int pages);
  void showPage();

  std::vector<QuestId> questlist;
  int page = 0;
  Clip& CM = place("completedmark"_art, {208, 200});
};

}  // namespace zv
