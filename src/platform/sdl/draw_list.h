#pragma once

#include <memory>
#include <vector>

#include "platform/painter.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/viewport.h"

namespace zv::sdl {

// How one image is put on the screen.
struct Stamp {
  Rect box;        // where the image lies, in its node's points
  Matrix matrix;   // from those to pixels
  double density;  // the image's pixels to a point
  double alpha;
  Colour colour;                                   // multiplies the image's own
  std::shared_ptr<const std::vector<Rect>> shown;  // under a mask: the boxes of the play area it shows in
};

// Notes down what a frame shows, so that all its new pictures can be decoded together before any is drawn.
class DrawList : public Painter {
 public:
  explicit DrawList(const Viewport& viewport) : viewport_(viewport) {}

  // Bottom to top, one stamp for each image.
  std::vector<Image> images;
  std::vector<Stamp> stamps;

  // Pictures of the animations playing that this frame does not show, at the size that they will be shown;
  // and of those, the one that each shows next.
  std::vector<PictureImage> coming, next;

  // A frame's picture as an image of so many pixels to a point.
  static PictureImage imageOf(const Frame& frame, double density, bool white = false);

  void picture(const Frame& frame, const Pose& pose, std::span<const Frame> playing) override;
  void text(const std::string& text, const TextStyle& style, const Rect& box, const Pose& pose) override;
  void beginMasked(const Node& mask) override;
  void endMasked(const Node&) override { masks_.pop_back(); }

 private:
  double densityFor(const Pose& pose, double highest) const;
  void add(Image image, const Rect& box, double density, Colour colour, const Pose& pose);

  const Viewport& viewport_;
  std::vector<std::shared_ptr<const std::vector<Rect>>> masks_{nullptr};
};

}  // namespace zv::sdl
