#pragma once

#include "lands/glyphmoor/letter_frame.h"

namespace zv {

// The office of W, the warden of the road south, who opens it for the royal emblem.
class wframe : public DoorwayFrame {
 public:
  using DoorwayFrame::DoorwayFrame;

 private:
  void sceneset() override;
  void openTheRoad();

  Clip W = clip("_w"_art, {536, 144});
  Clip Qmark = clip("qmark"_art, {548, 116});
};

}  // namespace zv
