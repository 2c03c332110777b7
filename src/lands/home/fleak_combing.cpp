/*
 * Plays a board of combing one frame at a time. setBoard draws it and opens the first balloon;
 * after that the derived scene calls stepBoard, which steers the comb, runs the fleaks, combs out
 * one at most and tells whether the board is decided. layGrid resets the count, the comb and both
 * lists, so it can be called again for a fresh grid.
 */
#include "lands/home/fleak_combing.h"

#include <algorithm>

namespace zv {
namespace {

constexpr int gridColumns = 5;
constexpr int gridRows = 4;
constexpr Point gridCorner{376, 256};
constexpr Point gridPitch{40, 32};
constexpr double speedRange = 6;  // either way, and all but never reached
constexpr Rect combArea{0, 0, 896, 616};
constexpr int splatLastFrame = 6;

}  // namespace

void FleakCombing::setBoard(BalloonId opening) {
  ftune = playWhileHere("farmtheme"_sound, loopForever);
  show("fleakscenebg"_art);
  show("fleakmusface"_art, {150, 470});
  add(dood);
  layGrid();
  Input.inputstart();
  balloons.say(opening);
}

void FleakCombing::layGrid() {
  win = 0;
  dood.moveTo(combStart);
  Fleakspstore.clear();
  fleakstore.clear();
  for (int row = 0; row < gridRows; ++row) {
    for (int column = 0; column < gridColumns; ++column) {
      const Point place = gridCorner + Point{column * gridPitch.x, row * gridPitch.y};
      Fleak& fleak = fleakstore.emplace_front(display, place, Point{drawSpeed(), drawSpeed()});
      // Each faces the way it will run, and scurries out of step with its neighbours.
      fleak.clip.scaleX = fleak.velocity.x < 0 ? -1 : 1;
      fleak.clip.gotoAndPlay(1 + row + column);
      addAbove(fleak.clip, dood);
    }
  }
}

// Never zero, so that every fleak leaves in the end.
int FleakCombing::drawSpeed() {
  // The cast drops the fraction: a draw of 0.1 gives -4.8 and so -4, while 0.45 gives -0.6 and so
  // 0, which is turned into 1.
  const int speed = static_cast<int>((random.uniform() * 2 - 1) * speedRange);
  return speed == 0 ? 1 : speed;
}

FleakCombing::Outcome FleakCombing::stepBoard() {
  Input.moveit();
  const Point from = dood.position();
  dood.moveBy(Input.step());

  for (Fleak& fleak : fleakstore) fleak.clip.moveBy(fleak.velocity);
  fleakstore.remove_if([](const Fleak& fleak) { return !playArea.contains(fleak.clip.position()); });
  // Runaways are dropped first, so a fleak that leaves on this frame can no longer be combed out.
  combOneOut();

  // Each axis is put back by itself, so the comb still glides along an edge that it is pushed
  // against.
  if (dood.x < combArea.left || dood.x > combArea.right) dood.x = from.x;
  if (dood.y < combArea.top || dood.y > combArea.bottom) dood.y = from.y;
  Fleakspstore.remove_if([](const Clip& splat) { return splat.currentFrame() == splatLastFrame; });

  if (win < fleaksToWin && !fleakstore.empty()) return Outcome::Undecided;
  Fleakspstore.clear();
  return win < fleaksToWin ? Outcome::Lost : Outcome::Won;
}

void FleakCombing::combOneOut() {
  const auto caught =
      std::ranges::find_if(fleakstore, [this](const Fleak& fleak) { return touching(dood, fleak.clip); });
  if (caught == fleakstore.end()) return;
  add(Fleakspstore.emplace_back(display, "fleaksp"_art, caught->clip.position()));
  play("fleakcrush"_sound);
  fleakstore.erase(caught);
  ++win;
  // Comes after the count has gone up, because the story's handler prints `win`.
  combedOne();
}

}  // namespace zv
