#pragma once

#include "lands/glyphmoor/letter_frame.h"

namespace zv {

// The gym of R, a retired referee, who recommends the player to the castle's knight for a boxing match.
class rframe : public DoorwayFrame {
 public:
  using DoorwayFrame::DoorwayFrame;

 private:
  void sceneset() override;

  Clip R = clip("_r"_art, {632, 184});
  Clip Qmark = clip("qmark"_art, {648, 184});
};

}  // namespace zv
