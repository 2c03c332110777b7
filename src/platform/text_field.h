#pragma once

#include <string>

#include "platform/node.h"

namespace zv {

// Text that wraps in a box. The pointer and the pixel test pass through it.
class TextField : public Node {
 public:
  TextField(const Rect& box, const TextStyle& look, std::string words = {})
      : text(std::move(words)), style(look), size_(box.width(), box.height()) {
    moveTo(box.topLeft());
  }

  std::string text;
  TextStyle style;

  Shape shape() const override { return {.bounds = {0, 0, size_.x, size_.y}}; }

 protected:
  void paintSelf(Painter& painter, const Pose& pose) const override {
    if (!text.empty()) painter.text(text, style, shape().bounds, pose);
  }

 private:
  Point size_;
};

}  // namespace zv
