#pragma once

#include <array>

#include "lands/techville/elevator.h"
#include "support/game_test.h"

// The lift, worked as a player works it who has noted its codes down.

namespace zv {

using LiftCode = std::array<int, 3>;

// Presses the three buttons in order and waits out the ride, wherever it goes.
inline void rideTheLift(Player& player, const LiftCode& code) {
  ASSERT_EQ(player.world().scene, SceneId::Elevator);
  const auto& lift = dynamic_cast<const elevator&>(player.scene());
  for (const int button : code) player.tapOn(lift.button(button));
  ASSERT_TRUE(player.until([&] { return player.world().scene != SceneId::Elevator; }, 900))
      << "the lift stays";
}

}  // namespace zv
