/*
 * Keeps the tree of nodes and works out its bounds and drawing. Parent and child, and mask and
 * masked node, point at each other without owning, so a change of either link updates both ends.
 * Bounds and painting go down the tree, multiplying each child's matrix onto its parent's.
 */
#include "platform/node.h"

#include <algorithm>
#include <cmath>

namespace zv {

// Members are destroyed after this body, so the children in `owned_` have no parent left by then
// and do not reach back into `children_`.
Node::~Node() {
  removeFromParent();
  for (Node* child : children_) child->parent_ = nullptr;
  setMask(nullptr);
  if (masked_) masked_->setMask(nullptr);
}

void Node::add(Node& child) { insert(child, children_.size()); }

void Node::insert(Node& child, std::size_t index) {
  child.removeFromParent();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                   &child);
  child.parent_ = this;
}

void Node::addBelow(Node& child, const Node& sibling) {
  // Taken out before the index is looked up: moving a below c in [a, b, c] leaves [b, c], finds 1
  // and gives [b, a, c].
  child.removeFromParent();
  insert(child, indexOf(sibling));
}

void Node::addAbove(Node& child, const Node& sibling) {
  child.removeFromParent();
  insert(child, indexOf(sibling) + 1);
}

void Node::removeFromParent() {
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

std::size_t Node::indexOf(const Node& child) const {
  return static_cast<std::size_t>(std::ranges::find(children_, &child) - children_.begin());
}

void Node::setMask(Node* mask) {
  if (mask_) mask_->masked_ = nullptr;
  // A mask serves one node at a time, so its former user goes unmasked.
  if (mask && mask->masked_) mask->masked_->mask_ = nullptr;
  mask_ = mask;
  if (mask) mask->masked_ = this;
}

Rect Node::boundsUnder(const Matrix& placed) const {
  Rect box = placed(shape().bounds);
  for (const Node* child : children_) box = box.united(child->boundsUnder(placed * child->matrix()));
  return box;
}

bool Node::Shape::covers(Point local) const {
  return mask && bounds.contains(local) &&
         mask->at(static_cast<int>(local.x - bounds.left), static_cast<int>(local.y - bounds.top));
}

bool Node::covers(Point point) const {
  return anyShape(worldMatrix(), [point](const Shape& shape, const Matrix& placed) {
    return shape.covers(placed.inverse()(point));
  });
}

void Node::paint(Painter& painter, const Pose& parentPose) const {
  if (!visible || isMask() || alpha <= 0) return;
  // An ancestor's tint wins over the node's own.
  const Pose pose{parentPose.matrix * matrix(), parentPose.alpha * std::min(alpha, 1.0),
                  parentPose.tint ? parentPose.tint : tint};
  if (mask_) painter.beginMasked(*mask_);
  paintSelf(painter, pose);
  for (const Node* child : children_) child->paint(painter, pose);
  if (mask_) painter.endMasked(*mask_);
}

}  // namespace zv
