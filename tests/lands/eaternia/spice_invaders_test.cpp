/*
 * Checks by many seeded draws how launchKind shares out the spice kinds.
 */
#include "lands/eaternia/spice_invaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace zv {
namespace {

TEST(SpiceLaunch, ServesTheFirstWantedKindOneTimeInFourAndAnyKindOnceTheRecipeIsFilled) {
  Random random(7);
  std::map<int, int> launched;
  for (int draw = 0; draw < 4000; ++draw) ++launched[launchKind({0, 0, 2, 0, 0, 1, 0, 0}, random)];
  // Kind 3 has its quarter plus an eighth of the other three quarters, about 0.344; kind 6 has
  // only that eighth, about 0.094.
  EXPECT_NEAR(launched[3] / 4000.0, 1.0 / 4 + 3.0 / 32, 0.03);
  EXPECT_NEAR(launched[6] / 4000.0, 3.0 / 32, 0.02);

  launched.clear();
  for (int draw = 0; draw < 4000; ++draw) ++launched[launchKind({}, random)];
  ASSERT_EQ(launched.size(), 8U);
  EXPECT_EQ(launched.begin()->first, 1);
  EXPECT_EQ(launched.rbegin()->first, 8);
}

}  // namespace
}  // namespace zv
