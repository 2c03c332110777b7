/*
 * Runs the cycle that the shots share: launch resets and arms, and each advance flies first and
 * strikes only if the flight has left the shot deadly. The helpers place, hide and test the clips
 * and pass hits on to the range.
 */
#include "stages/shots/shot.h"

#include <algorithm>

#include "platform/pixel_perfect.h"

namespace zv {

const Clip* blockerMeeting(const Clip& blocker, std::span<const Clip> pieces) {
  const auto meets = [&](const Clip& piece) { return PixelPerfect::test(piece, blocker); };
  return std::ranges::any_of(pieces, meets) ? &blocker : nullptr;
}

void Shot::launch() {
  restart();
  deadly = true;
}

void Shot::advance() {
  fly();
  if (deadly) strike();
}

void Shot::freeze() {
  for (Node* child : children()) {
    if (auto* piece = dynamic_cast<Clip*>(child)) piece->stop();
  }
}

void Shot::addHidden(Clip& piece) {
  add(piece);
  piece.visible = false;
}

void Shot::start(Clip& piece, Point place) {
  piece.moveTo(place);
  piece.visible = true;
  piece.gotoAndPlay(1);
}

void Shot::end(Clip& piece) {
  piece.visible = false;
  piece.stop();
}

bool Shot::touchesGem(const Clip& piece) const { return PixelPerfect::test(piece, range.gem()); }

void Shot::deflect(Point puff) {
  range.showPuff(puff);
  range.soundHit();
}

// A hit on the gem gives the same puff and sound as a blocked shot, and then counts.
void Shot::score(Point puff) {
  deflect(puff);
  range.hitGem();
}

}  // namespace zv
