#pragma once

#include "lands/feard/bone_picking.h"
#include "menus/replay.h"

namespace zv {

// Bone picking as a replay: round after round of pieces, more of them and faster each time, until a tap on
// rotten flesh or a piece left with meat on it. The score is the meat picked.
class mbonepick : public BonePicking {
 public:
  using BonePicking::BonePicking;

 private:
  void sceneset() override;
  void pickingFrame() override;
  void spoilt() override { announce("rotten flesh!", -200); }
  void pickedMeat() override;
  void tappedRotten(Channel endSound) override;
  void roundCheck();
  // The next round: a piece more, up to 19, and a frame less between them, down to 8.
  void init();
  int waitAfterPiece() const;
  void showScore() { replay.show("Meat chunks = " + std::to_string(mmeatcount)); }

  Replay replay{*this, "mbonepicktext"_art, {480, 584}};
  int mmeatcount = 0;  // picks that took meat off a bone
  int round = 1;
  int fleshcountmax = 15;  // pieces in this round
  int bonewaitmax = 25;    // the longest wait between two of them
  int fleshcount = 15;     // counts the round's playing frames down, and so shortens the waits
};

}  // namespace zv
