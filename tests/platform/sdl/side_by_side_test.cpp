#include "platform/sdl/side_by_side.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace zv::sdl {
namespace {

using namespace std::chrono_literals;

// Where a browser's page waits for a picture behind one that the thread in the background is still decoding,
// it decodes the next itself: neither waits for the other, and the page's picture is not held up by one that
// it does not need yet.
TEST(Background, AThreadThatWouldWaitDoesTheJobsThatNoThreadHasTakenAndOnlyThose) {
  std::promise<void> busyBegan, mayEnd;
  std::promise<std::thread::id> busyRanOn;
  handToBackground([&] {
    busyBegan.set_value();
    mayEnd.get_future().wait();
    busyRanOn.set_value(std::this_thread::get_id());
  });
  ASSERT_EQ(busyBegan.get_future().wait_for(10s), std::future_status::ready);

  std::thread::id waitingRanOn;
  handToBackground([&] { waitingRanOn = std::this_thread::get_id(); });
  EXPECT_TRUE(helpInBackground());
  EXPECT_EQ(waitingRanOn, std::this_thread::get_id());
  // The busy one is the background's, and nothing else is left.
  EXPECT_FALSE(helpInBackground());

  mayEnd.set_value();
  std::future<std::thread::id> busy = busyRanOn.get_future();
  ASSERT_EQ(busy.wait_for(10s), std::future_status::ready);
  EXPECT_NE(busy.get(), std::this_thread::get_id());
  // And it goes on taking what comes.
  std::promise<void> later;
  handToBackground([&] { later.set_value(); });
  EXPECT_EQ(later.get_future().wait_for(10s), std::future_status::ready);
}

}  // namespace
}  // namespace zv::sdl
