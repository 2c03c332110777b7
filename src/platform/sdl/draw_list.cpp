#include "platform/sdl/draw_list.h"

#include <cmath>

#include "platform/coverage.h"

namespace zv::sdl {
namespace {

constexpr Colour unchanged = Colour::hex(0xffffff);
constexpr double roundingSlack = 1e-6;
constexpr double highestTextDensity = 8;

// Rounded up, so that pictures laid edge to edge overlap by a pixel rather than leave a gap.
int pixelsFor(double points, double density) {
  return std::max(1, static_cast<int>(std::ceil(points * density - roundingSlack)));
}

}  // namespace

// An unscaled node gets an image of exactly the window's scale, which is drawn pixel for pixel. A scaled
// one gets that halved or doubled, so that it needs few images as it grows and is never shrunk beyond half.
double DrawList::densityFor(const Pose& pose, double highest) const {
  const Matrix& m = pose.matrix;
  const double nodeScale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  return std::min(highest, viewport_.scale * std::exp2(std::ceil(std::log2(nodeScale) - roundingSlack)));
}

PictureImage DrawList::imageOf(const Frame& frame, double density, bool white) {
  const PixelSize size{pixelsFor(frame.bounds.width(), density), pixelsFor(frame.bounds.height(), density)};
  const std::size_t key = std::hash<std::string>{}(frame.picture->id);
  return {frame.picture, key, size, white};
}

void DrawList::picture(const Frame& frame, const Pose& pose, std::span<const Frame> playing) {
  if (!frame.picture || !pose.matrix(frame.bounds).overlaps(viewport_.inSight)) return;
  const double density = densityFor(pose, pixelsPerPoint);
  const bool white = pose.tint.has_value();
  add(imageOf(frame, density, white), frame.bounds, density, unchanged, pose);
  for (const Frame& other : playing) {
    if (other.picture && other.picture != frame.picture) coming.push_back(imageOf(other, density, white));
  }
  // After the frame shown, round the loop.
  const std::size_t shown = &frame - playing.data();
  for (std::size_t step = 1; step < playing.size(); ++step) {
    const Frame& other = playing[(shown + step) % playing.size()];
    if (other.picture == frame.picture) continue;
    if (other.picture) next.push_back(imageOf(other, density, white));
    break;
  }
}

void DrawList::text(const std::string& text, const TextStyle& style, const Rect& box, const Pose& pose) {
  const double density = densityFor(pose, highestTextDensity);
  add(TextImage{text, style.font, style.size, box.width(), style.align, density}, box, density, style.colour,
      pose);
}

void DrawList::add(Image image, const Rect& box, double density, Colour colour, const Pose& pose) {
  if (!pose.matrix.invertible()) return;
  images.push_back(std::move(image));
  stamps.push_back({box, viewport_.toPixels * pose.matrix, density, pose.alpha, pose.tint.value_or(colour),
                    masks_.back()});
}

void DrawList::beginMasked(const Node& mask) {
  std::vector<Rect> shown;
  for (const Rect& outer : masks_.back() ? *masks_.back() : std::vector{viewport_.inSight}) {
    const std::vector<Rect> boxes = coveredBoxes(mask, outer);
    shown.insert(shown.end(), boxes.begin(), boxes.end());
  }
  masks_.push_back(std::make_shared<const std::vector<Rect>>(std::move(shown)));
}

}  // namespace zv::sdl
