#pragma once

#include "lands/glyphmoor/letter_frame.h"

namespace zv {

// The bedroom of A, who rules Glyphmoor and has not slept for a year. A asks for a lullaby, the Glyphmoor
// song; once it is won A is in bed at last, the line-up plays on, and a piece of track lies on the floor.
class aframe : public LetterFrame {
 public:
  using LetterFrame::LetterFrame;

 private:
  void sceneset() override;
  void beforeWalk() override;
  void addWakefulA();
  void addSleepingA();
  void layTrackPiece();

  Clip Bed = clip("aframespc"_art, {536, 168});
  Clip A = clip("_a"_art, {536, 368});
};

}  // namespace zv
