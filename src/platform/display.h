#pragma once

#include <memory>
#include <vector>

#include "platform/library.h"
#include "platform/node.h"
#include "platform/signal.h"

namespace zv {

// The root of the display tree, its frame clock, and the routing of the pointer.
class Display {
 public:
  explicit Display(const Library& library) : library_(library) {}

  Node stage;

  Signal<> frame;
  // Display-wide pointer events, in the play area's points. A press comes here after the nodes have had it.
  Signal<Point> pressed;
  Signal<Point> moved;
  Signal<Point> released;

  const Library& library() const { return library_; }
  Point pointer() const { return pointer_; }

  // How many frames have begun.
  int frameCount() const { return frameCount_; }
  // The frame in which a change made now is first seen: an event belongs to the frame after it.
  int frameBeingMade() const { return inHandlers_ ? frameCount_ : frameCount_ + 1; }

  void press(Point point);
  void move(Point point);
  void release();
  // Advances every playing clip, then runs the per-frame handlers.
  void runFrame();

  // Takes a node off the display now and destroys it once the running event or frame is over,
  // so that it can be replaced from inside its own handler.
  void retire(std::unique_ptr<Node> node);
  void destroyRetired() { retired_.clear(); }

 private:
  void hover(Point point);

  const Library& library_;
  std::vector<std::unique_ptr<Node>> retired_;
  Point pointer_;
  std::vector<const void*> hovered_;  // only ever compared: the nodes may be gone
  int frameCount_ = 0;
  bool inHandlers_ = false;
};

}  // namespace zv
