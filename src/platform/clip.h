#pragma once

#include <memory>

#include <string_view>
#include <vector>

#include "platform/names.h"
#include "platform/node.h"
#include "platform/text_field.h"

namespace zv {

class Display;

// An instance of a library symbol. Its frames count from 1; it plays and loops until it is stopped,
// on or off the display. A clip set to a frame shows that frame when it is next drawn.
class Clip : public Node {
 public:
  Clip(const Display& display, ArtName name, Point place = {});

  const Symbol& symbol() const { return symbol_; }
  int totalFrames() const { return static_cast<int>(symbol_.frames.size()); }
  int currentFrame() const;
  const Frame& frame() const { return symbol_.frames[currentFrame() - 1]; }
  bool playing() const { return playing_; }

  void play();
  void stop() { gotoAndStop(currentFrame()); }
  // A frame past the last is the last.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);

  // A text field that the symbol's art names. It shows only on the frames that have it.
  TextField& field(std::string_view name);

  Shape shape() const override;

 protected:
  void paintSelf(Painter& painter, const Pose& pose) const override;

 private:
  class NamedField;

  const Display& display_;
  std::shared_ptr<const Symbol> held_;  // keeps it loaded
  const Symbol& symbol_;
  std::vector<TextField*> fields_;  // parallel to the symbol's
  // The frame is worked out from the display's clock, so that playing costs nothing.
  int startFrame_ = 1;
  int startedAt_ = 0;
  bool playing_ = true;
};

}  // namespace zv
