#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/painter.h"
#include "platform/signal.h"

namespace zv {

// Something on the display: by itself a container, and the base of clips, text fields and bitmaps.
//
// A parent only shows its children; they belong to whoever made them, usually as members, and leave
// the display when they are destroyed. `make` is for the ones that nobody needs to hold.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  double x = 0;
  double y = 0;
  double scaleX = 1;  // negative mirrors
  double scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  bool visible = true;
  std::optional<Colour> tint;

  // The pointer went down on, or came over, what this node or one of its descendants draws.
  Signal<Point> pressed;
  Signal<Point> rolledOver;

  Point position() const { return {x, y}; }
  void moveTo(Point place) { x = place.x, y = place.y; }
  void moveBy(Point step) { moveTo(position() + step); }
  void setScale(double scale) { scaleX = scaleY = scale; }

  // Each of these first takes `child` from wherever it is.
  void add(Node& child);
  void insert(Node& child, std::size_t index);
  void addBelow(Node& child, const Node& sibling);
  void addAbove(Node& child, const Node& sibling);
  void removeFromParent();

  // Makes a child on top that lives as long as this node does.
  template <class T, class... Arguments>
  T& make(Arguments&&... arguments) {
    auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& made = *child;
    add(*owned_.emplace_back(std::move(child)));
    return made;
  }

  Node* parent() const { return parent_; }
  const std::vector<Node*>& children() const { return children_; }  // bottom to top
  std::size_t indexOf(const Node& child) const;

  // Shows this node only where `mask` covers it, and no longer draws `mask`. The pixel test ignores it.
  void setMask(Node* mask);
  const Node* mask() const { return mask_; }
  bool isMask() const { return masked_ != nullptr; }

  Matrix matrix() const { return Matrix::placing(position(), scaleX, scaleY, rotation); }
  Matrix worldMatrix() const { return parent_ ? parent_->worldMatrix() * matrix() : matrix(); }
  Point toLocal(Point inPlayArea) const { return worldMatrix().inverse()(inPlayArea); }

  // The box around this node and its descendants, hidden ones too, in the play area's points.
  Rect bounds() const { return boundsUnder(worldMatrix()); }
  // The same box for the node placed by `placed`, for a caller that has its world matrix already.
  Rect boundsUnder(const Matrix& placed) const;
  // The size of that box in the parent's points.
  double width() const { return boundsUnder(matrix()).width(); }
  double height() const { return boundsUnder(matrix()).height(); }
  bool boxMeets(const Node& other) const { return bounds().overlaps(other.bounds()); }
  // Whether a point of the play area lies on the drawn shape. The node's own visibility is not asked.
  bool covers(Point point) const;

  // What a node draws by itself, in its own points. Only a shape with a mask can be touched.
  struct Shape {
    Rect bounds;
    const Mask* mask = nullptr;

    bool covers(Point local) const;
  };
  virtual Shape shape() const { return {}; }

  // Calls `visit(shape, matrix)` for this node and its visible descendants until one call returns true.
  template <class Visit>
  bool anyShape(const Matrix& placed, const Visit& visit) const {
    if (const Shape own = shape(); own.mask && placed.invertible() && visit(own, placed)) return true;
    for (const Node* child : children_) {
      if (child->visible && !child->isMask() && child->anyShape(placed * child->matrix(), visit)) return true;
    }
    return false;
  }

  void paint(Painter& painter, const Pose& parentPose = {}) const;

 protected:
  virtual void paintSelf(Painter&, const Pose&) const {}

 private:
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Node>> owned_;
  Node* mask_ = nullptr;
  Node* masked_ = nullptr;
};

}  // namespace zv
