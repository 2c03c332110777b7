#include "lands/relaxia/mud_player.h"

#include "lands/relaxia/mud_rubbing.h"

namespace zv {
namespace {

constexpr int mostFrames = 20000;

}  // namespace

void rubMud(Player& player, const MudSearch& search, const std::function<bool()>& enough) {
  const MudRubber rubber(search);
  MudFinger finger;
  for (int frame = 0; frame < mostFrames && !enough() && player.balloon() == 0; ++frame) {
    const auto* bath = dynamic_cast<const MudRubbing*>(&player.scene());
    if (!bath) return;
    // He sees every rub as it happens, so nothing is rubbed that the sight does not show.
    const MudFinger::Step step = finger.toward(rubber.next(sightOf(*bath), {}, finger.at()));
    switch (step.touch) {
      case MudFinger::Touch::Hold:
        break;
      case MudFinger::Touch::Move:
        player.move(step.at);
        break;
      case MudFinger::Touch::Lift:
        player.release();
        break;
      case MudFinger::Touch::Press:
        player.press(step.at);
        break;
    }
    player.frames();
  }
  player.release();
}

}  // namespace zv
