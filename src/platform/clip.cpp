/*
 * Shows one frame of a shared symbol, worked out on demand from a start frame and the display's
 * frame count. Play and stop only change where that sum starts, and the named text fields are
 * child nodes that ask the clip for its current frame whenever they are drawn or hit-tested.
 */
#include "platform/clip.h"

#include <algorithm>

#include "platform/data_error.h"
#include "platform/display.h"

namespace zv {

class Clip::NamedField : public TextField {
 public:
  NamedField(const Clip& clip, const FieldSlot& slot)
      : TextField(slot.box, slot.style), clip_(clip), slot_(slot) {}

  Shape shape() const override { return onThisFrame() ? TextField::shape() : Shape{}; }

 protected:
  void paintSelf(Painter& painter, const Pose& pose) const override {
    if (onThisFrame()) TextField::paintSelf(painter, pose);
  }

 private:
  bool onThisFrame() const {
    return slot_.firstFrame <= clip_.currentFrame() && clip_.currentFrame() <= slot_.lastFrame;
  }

  const Clip& clip_;
  const FieldSlot& slot_;
};

Clip::Clip(const Display& display, ArtName name, Point place)
    : display_(display),
      held_(display.library().share(name)),
      symbol_(*held_),
      startedAt_(display.frameBeingMade()) {
  moveTo(place);
  for (const FieldSlot& slot : symbol_.fields) fields_.push_back(&make<NamedField>(*this, slot));
}

int Clip::currentFrame() const {
  if (!playing_) return startFrame_;
  // A clip started between frames has a start one ahead of the count, which would give -1 here.
  const int played = std::max(0, display_.frameCount() - startedAt_);
  // Counts from 0 for the wrap, then back to 1: starting at frame 3 of 5, four frames later it
  // shows (2 + 4) % 5 + 1 = 2.
  return (startFrame_ - 1 + played) % totalFrames() + 1;
}

void Clip::play() {
  // A clip already playing is left alone, or it would jump back to its start frame.
  if (!playing_) gotoAndPlay(startFrame_);
}

void Clip::gotoAndPlay(int frame) {
  // Comes first because it also clears `playing_`.
  gotoAndStop(frame);
  playing_ = true;
  startedAt_ = display_.frameBeingMade();
}

void Clip::gotoAndStop(int frame) {
  startFrame_ = std::clamp(frame, 1, totalFrames());
  playing_ = false;
}

TextField& Clip::field(std::string_view name) {
  const auto slot = std::ranges::find(symbol_.fields, name, &FieldSlot::name);
  if (slot == symbol_.fields.end()) throw DataError(symbol_.name, "has no text field " + std::string(name));
  return *fields_[slot - symbol_.fields.begin()];
}

Node::Shape Clip::shape() const {
  const Frame& shown = frame();
  return {shown.bounds, shown.picture ? &shown.picture->mask : nullptr};
}

void Clip::paintSelf(Painter& painter, const Pose& pose) const {
  if (!frame().picture) return;
  painter.picture(frame(), pose, playing_ ? std::span(symbol_.frames) : std::span<const Frame>{});
}

}  // namespace zv
