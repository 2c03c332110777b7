/*
 * Emits signals whose handlers change the subscriptions, or destroy the signal, in the middle of a
 * round, and checks by what they record which of them ran.
 */
#include "platform/signal.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

TEST(Signal, HandlersAddedDuringARoundWaitAndThoseRemovedDoNotRun) {
  Signal<> signal;
  std::string calls;
  Subscription second, third;
  Subscription first = signal.subscribe([&] {
    calls += "1";
    second = {};
    if (!third) third = signal.subscribe([&] { calls += "3"; });
  });
  second = signal.subscribe([&] { calls += "2"; });

  signal.emit();
  EXPECT_EQ(calls, "1");
  signal.emit();
  // The second round adds "13": the handler added in the first now runs.
  EXPECT_EQ(calls, "113");
}

TEST(Signal, AHandlerMayDestroyTheSignalAndItsOwnSubscription) {
  auto signal = std::make_unique<Signal<int>>();
  int seen = 0;
  Subscription subscription;
  subscription = signal->subscribe([&](int value) {
    subscription = {};
    signal.reset();
    // Uses its captures after its own subscription is gone.
    seen = value;
  });
  signal->emit(7);
  EXPECT_EQ(seen, 7);
}

}  // namespace
}  // namespace zv
