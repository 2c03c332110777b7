#pragma once

#include <array>

#include "lands/partopia/burger_toss.h"
#include "platform/geometry.h"
#include "platform/names.h"

// How a player of the burger toss, who sees only the meters, the mouths and the burger, picks his next
// touch. The scripted player and the child player both toss by it, each with his own eyes and aim.

namespace zv {

inline constexpr int burgerOverfed = 171, burgerWon = 172, burgerStarved = 173;

inline constexpr std::array<ArtName, BurgerToss::customers> hungerMeters{
    "hungermeterh"_art, "hungermeterf"_art, "hungermetert"_art, "hungermeter"_art};
inline constexpr std::array<ArtName, BurgerToss::customers> customerMouths{
    "bghappidmouth"_art, "bgfeardmouth"_art, "bgtechmouth"_art, "bgeaternianmouth"_art};

struct BurgerSight {
  std::array<int, BurgerToss::customers> meter{};
  std::array<Point, BurgerToss::customers> mouth{};
  bool burgerInHand = false;
};

// Feeds whoever's meter is lowest and not full, walking along the counter to reach him.
class BurgerFeeder {
 public:
  struct Touch {
    enum class Kind { Wait, LetGo, Walk, Throw } kind = Kind::Wait;
    Point at;  // the arrow to hold, or the mouth to throw at
  };
  // Once a look: what to do about what he saw.
  Touch next(const BurgerSight& seen);

 private:
  bool holding_ = false;
  BurgerSight previous_;
};

}  // namespace zv
