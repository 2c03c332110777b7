#pragma once

#include <memory>

#include "platform/names.h"
#include "platform/node.h"

namespace zv {

class Display;

// A copy of a symbol's first frame that can be rubbed away. What is erased is neither drawn nor solid.
class Bitmap : public Node {
 public:
  Bitmap(const Display& display, ArtName name);

  // `box` is in the bitmap's own points, and is cut to whole ones.
  void erase(const Rect& box);
  void restore();
  // Whether anything is left at a point, in the bitmap's own points.
  bool leftAt(Point point) const;

  Shape shape() const override { return {frame_.bounds, &left_}; }

 protected:
  void paintSelf(Painter& painter, const Pose& pose) const override;

 private:
  std::shared_ptr<const Symbol> held_;  // keeps it loaded
  const Frame& frame_;
  Mask left_;
};

}  // namespace zv
