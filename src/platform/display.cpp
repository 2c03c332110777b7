/*
 * Finds the node under the pointer and passes the event from it up through its parents, then to
 * the display's own signal. Nodes retired by a handler leave the tree at once but live until the
 * event or frame has finished.
 */
#include "platform/display.h"

#include <algorithm>

namespace zv {
namespace {

// Later children lie on top, so they are tried first, and all of them before the node itself. A
// hidden node, or a mask that misses the point, rules out the whole subtree.
Node* topmostAt(Node& node, const Matrix& parentPlaced, Point point) {
  if (!node.visible || node.isMask() || (node.mask() && !node.mask()->covers(point))) return nullptr;
  const Matrix placed = parentPlaced * node.matrix();
  if (!placed.invertible()) return nullptr;
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    if (Node* found = topmostAt(**child, placed, point)) return found;
  }
  const Node::Shape shape = node.shape();
  return shape.mask && shape.covers(placed.inverse()(point)) ? &node : nullptr;
}

}  // namespace

// The whole route is fixed before the first handler runs: a button that opens a scene must not hand
// the same press to that scene.
void Display::press(Point point) {
  hover(point);
  std::vector<Signal<Point>::Round> route;
  for (Node* node = topmostAt(stage, {}, point); node; node = node->parent())
    route.push_back(node->pressed.round());
  route.push_back(pressed.round());
  for (const auto& round : route) round(point);
  destroyRetired();
}

void Display::move(Point point) {
  hover(point);
  moved.emit(point);
  destroyRetired();
}

void Display::release() {
  released.emit(pointer_);
  destroyRetired();
}

void Display::hover(Point point) {
  pointer_ = point;
  std::vector<const void*> under;
  std::vector<Signal<Point>::Round> entered;
  for (Node* node = topmostAt(stage, {}, point); node; node = node->parent()) {
    under.push_back(node);
    if (std::ranges::find(hovered_, node) == hovered_.end()) entered.push_back(node->rolledOver.round());
  }
  // Stored before any handler runs; the rounds were gathered first because handlers may change the
  // tree being walked.
  hovered_ = std::move(under);
  for (const auto& round : entered) round(point);
}

void Display::runFrame() {
  // Counted before the handlers, so a clip started in one during frame 8 records 8 and is drawn at
  // its start frame.
  ++frameCount_;
  inHandlers_ = true;
  frame.emit();
  inHandlers_ = false;
  destroyRetired();
}

void Display::retire(std::unique_ptr<Node> node) {
  if (!node) return;
  node->removeFromParent();
  retired_.push_back(std::move(node));
}

}  // namespace zv
