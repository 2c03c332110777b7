#pragma once

#include "lands/happid/village_house.h"

namespace zv {

// The Happid king's house. He cries until his song is won; then he dances, and gives up his chalice.
class haphouse2 : public VillageHouse {
 public:
  using VillageHouse::VillageHouse;

 private:
  void sceneset() override;
  void beforeWalk() override;
  void addCryingKing();
  void addDancingKing();

  Clip King = clip("happidking"_art, {448, 296});
};

}  // namespace zv
