/*
 * Checks the pauses between tries at a fetch: pauseAfter takes the number of failures so far and
 * answers with a pause, or with nothing when it is time to give up.
 */
#include "platform/fetch_retry.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

using namespace std::chrono_literals;

TEST(FetchRetry, WaitsLongerAfterEachFailureAndGivesUpAtTheLastTry) {
  EXPECT_EQ(FetchRetry::pauseAfter(0), 0ms);
  EXPECT_EQ(FetchRetry::pauseAfter(1), 500ms);
  EXPECT_EQ(FetchRetry::pauseAfter(2), 1000ms);
  EXPECT_EQ(FetchRetry::pauseAfter(4), 4000ms);
  EXPECT_EQ(FetchRetry::pauseAfter(5), std::nullopt);
  EXPECT_EQ(FetchRetry::pauseAfter(50), std::nullopt);
}

TEST(FetchRetry, AFileTheServerLacksStopsTheGameWithinSeconds) {
  std::chrono::milliseconds waited{};
  int failures = 1;
  // Doubling from 500 ms, four pauses add up to 7.5 s; the fifth failure gets none, which ends the
  // loop.
  for (; FetchRetry::pauseAfter(failures); ++failures) waited += *FetchRetry::pauseAfter(failures);
  EXPECT_EQ(failures, FetchRetry::tries);
  EXPECT_GT(waited, 5s);  // long enough for a phone to find its network again
  EXPECT_LT(waited, 10s);
}

}  // namespace
}  // namespace zv
