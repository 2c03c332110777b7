#pragma once

#include "lands/relaxia/mud_rubbing.h"

namespace zv {

// The bath keeper's mud bath: the Relaxian chalice lies somewhere under the mud, and one battery's charge
// must uncover the whole of it. Finding it wins the chalice (`wonmud`); every ending goes back to the keeper,
// to the spot by the bath from which the player stepped in.
class mudbath : public MudRubbing {
 public:
  static constexpr Point quitPlace{880, 0};
  // Where the chalice may lie: its origin on the grid of the rubs, within these bounds.
  static constexpr Rect hidingPlaces{112, 80, 816, 472};

  mudbath(zelvane& owner, Point entryPoint);

  const Clip& hiddenThing() const override { return Cleanchalice; }

 private:
  enum class Phase {
    Rubbing,  // from the close of the opening balloon
    Ended,    // the chalice is found or the battery is dead; the end balloon leads out
  };

  void sceneset() override;
  void updateScene() override;
  bool rubbing() const override { return phase == Phase::Rubbing && !balloons.open(); }
  bool pressRubs() const override { return true; }
  void finish(BalloonId words);
  void goBack();

  Clip Cleanchalice = clip("cleanchalice"_art);
  Phase phase = Phase::Rubbing;
};

}  // namespace zv
