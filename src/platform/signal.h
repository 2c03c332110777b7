#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zv {

// A handler's place in a Signal. The handler runs for as long as its owner keeps this object,
// so nothing can call into an object that has gone. Assign `{}` to end it early.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> live) : live_(std::move(live)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription other) noexcept {
    std::swap(live_, other.live_);
    return *this;
  }
  ~Subscription() {
    if (live_) *live_ = false;
  }

  explicit operator bool() const { return live_ != nullptr; }

 private:
  std::shared_ptr<bool> live_;
};

// Calls its handlers in the order they were added. A handler may subscribe, unsubscribe or destroy the
// signal's owner: one added during a round first runs in the next, one removed does not run again.
template <class... Arguments>
class Signal {
 public:
  using Handler = std::function<void(Arguments...)>;

  Subscription subscribe(Handler handler) {
    dropEnded();
    const auto& slot = slots_.emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
    return Subscription({slot, &slot->live});
  }

  // The handlers subscribed at one moment, to be called later.
  class Round {
   public:
    void operator()(Arguments... arguments) const {
      for (const auto& slot : slots_) {
        if (slot->live) slot->handler(arguments...);
      }
    }

   private:
    friend Signal;
    struct Slot {
      Handler handler;
      bool live = true;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
  };

  Round round() const {
    Round now;
    now.slots_ = slots_;
    return now;
  }

  void emit(Arguments... arguments) const { round()(arguments...); }

 private:
  using Slot = typename Round::Slot;

  void dropEnded() {
    std::erase_if(slots_, [](const auto& slot) { return !slot->live; });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace zv
