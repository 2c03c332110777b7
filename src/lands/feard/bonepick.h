#pragma once

#include "lands/feard/bone_picking.h"

namespace zv {

// The Feard king's table: twenty pieces to pick clean without one tap on rotten flesh, which wins the king's
// favour (`wonmeat`). Every ending goes back to the king's room, to where the player stood.
class bonepick : public BonePicking {
 public:
  static constexpr int fleshcount = 20;
  static constexpr int waitBetween = 20;  // frames from one piece to the next
  static constexpr Point quitPlace{880, 0};

  using BonePicking::BonePicking;

 private:
  void sceneset() override;
  void updateScene() override;
  void pickingFrame() override;
  void spoilt() override;
  void tappedRotten(Channel) override {}
  void endsound() override;
  // The end balloon, which can be closed only once the end sound has played out.
  void finish(BalloonId words);
  void goBack() { leaveTo(SceneId::Feard9, entry); }
};

}  // namespace zv
