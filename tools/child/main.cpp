// `zelvane-child [--aim N] [NAME]`: for each minigame and battle, or those whose name holds NAME, how many of
// twenty children win it within five tries, when each press lands up to N points off (16 unless told), and
// what becomes of one who does nothing.

#include <charconv>
#include <iostream>
#include <string_view>

#include "support/child.h"

namespace {

// The words after the program's name: `--aim N` and a name, either of them left out.
struct Asked {
  double aim = zv::Child::carefulAim;
  std::string_view only;
  bool understood = true;
};

Asked read(int count, char** words) {
  Asked asked;
  for (int at = 1; at < count; ++at) {
    const std::string_view word = words[at];
    if (word != "--aim") {
      asked.only = word;
      continue;
    }
    const std::string_view number = at + 1 < count ? words[++at] : "";
    const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), asked.aim);
    asked.understood &= fault == std::errc{} && end == number.data() + number.size() && asked.aim >= 0;
  }
  return asked;
}

}  // namespace

int main(int count, char** words) {
  using namespace zv;
  const Asked asked = read(count, words);
  if (!asked.understood) {
    std::cerr << "usage: zelvane-child [--aim POINTS] [NAME]\n";
    return 2;
  }
  constexpr const char* verdicts[] = {"neither", "wins", "loses"};
  std::cout << "Children who see " << Child::lagFrames << " frames late and touch up to " << asked.aim
            << " points off; aim: " << childrenMeasured * 3 / 4 << " of " << childrenMeasured
            << " win within " << triesEach << " tries, and the idle one does not\n";
  bool allFair = true;
  for (const ChildGame& game : childGames()) {
    if (game.name.find(asked.only) == std::string::npos) continue;
    const ChildFigures figures = measure(game, asked.aim);
    allFair &= figures.fair(game.hasClock);
    std::cout << game.name << ": " << figures.winners << " of " << figures.children << " win ("
              << figures.firstTry << " at the first try); idle " << verdicts[static_cast<int>(figures.idle)]
              << (figures.fair(game.hasClock) ? "" : "  << short of the aim") << std::endl;
  }
  return allFair ? 0 : 1;
}
