// `zelvane-child [NAME]`: for each minigame and battle, or those whose name holds NAME, how many of twenty
// children win it within five tries, and what becomes of one who does nothing.

#include <iostream>
#include <string_view>

#include "support/child.h"

int main(int count, char** words) {
  using namespace zv;
  const std::string_view only = count > 1 ? words[1] : "";
  constexpr const char* verdicts[] = {"neither", "wins", "loses"};
  std::cout << "Children who see " << Child::lagFrames << " frames late and touch up to " << Child::aimError
            << " points off; aim: " << childrenMeasured * 3 / 4 << " of " << childrenMeasured
            << " win within " << triesEach << " tries, and the idle one does not\n";
  bool allFair = true;
  for (const ChildGame& game : childGames()) {
    if (game.name.find(only) == std::string::npos) continue;
    const ChildFigures figures = measure(game);
    allFair &= figures.fair(game.hasClock);
    std::cout << game.name << ": " << figures.winners << " of " << figures.children << " win ("
              << figures.firstTry << " at the first try); idle " << verdicts[static_cast<int>(figures.idle)]
              << (figures.fair(game.hasClock) ? "" : "  << short of the aim") << std::endl;
  }
  return allFair ? 0 : 1;
}
