/*
 * Draws a symbol's first frame through a private mask, `left_`, which starts as the picture's own
 * mask and loses bits as boxes are erased. Drawing and hit tests both read that mask, so they
 * agree.
 */
#include "platform/bitmap.h"

#include <cmath>

#include "platform/display.h"

namespace zv {

Bitmap::Bitmap(const Display& display, ArtName name)
    : held_(display.library().share(name)), frame_(held_->frames.front()) {
  restore();
}

void Bitmap::erase(const Rect& box) {
  // Both edges round down: a box from 2.7 to 5.2 clears columns 2, 3 and 4.
  const Rect whole{std::floor(box.left), std::floor(box.top), std::floor(box.right), std::floor(box.bottom)};
  const Rect hole = whole.intersection(frame_.bounds);
  if (hole.empty()) return;

  const Rect bits = hole.moved(frame_.bounds.topLeft() * -1);
  for (int row = static_cast<int>(bits.top); row < bits.bottom; ++row) {
    for (int column = static_cast<int>(bits.left); column < bits.right; ++column) left_.clear(column, row);
  }
}

bool Bitmap::leftAt(Point point) const {
  const Point inside = point - frame_.bounds.topLeft();
  return left_.at(static_cast<int>(std::floor(inside.x)), static_cast<int>(std::floor(inside.y)));
}

// Copies the mask, so erasing never touches the shared symbol.
void Bitmap::restore() { left_ = frame_.picture ? frame_.picture->mask : Mask{}; }

void Bitmap::paintSelf(Painter& painter, const Pose& pose) const {
  if (!frame_.picture) return;
  painter.beginMasked(*this);
  painter.picture(frame_, pose, {});
  painter.endMasked(*this);
}

}  // namespace zv
