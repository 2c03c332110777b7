#pragma once

#include "lands/happid/village_house.h"

namespace zv {

// The house of a Happid who has slept on a clarinet for years. The bed can be pushed off it.
class haphouse1 : public VillageHouse {
 public:
  using VillageHouse::VillageHouse;

 private:
  void sceneset() override;
  void afterStep() override;
  void hideClarinet();
  void addSleeper();
  void pushBed(Point step);
  bool clarinetUncovered() const { return clarinet_ && !touching(*clarinet_, Bed); }

  Clip Walls = clip("hhobj1"_art, roomOrigin);
  Clip Bed = clip("hhouse1bed"_art, {280, 280});
  Clip Bedshad = clip("hhbedshad"_art, Bed.position());
  Clip Sleepershad = clip("hapshadhouse"_art, {472, 400});
  Clip Qmark = clip("qmark"_art, {464, 368});
  const Clip* clarinet_ = nullptr;
  Clip* arrow_ = nullptr;
};

}  // namespace zv
