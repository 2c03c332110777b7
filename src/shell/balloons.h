#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/overlays.h"

namespace zv {

class zelvane;

using Action = std::function<void()>;
using Condition = std::function<bool()>;

// A scene's open balloons: at most one of each kind, a new one taking the place of the old.
// What is to happen after a balloon closes happens at the start of the scene's next frame.
class Balloons {
 public:
  Balloons(zelvane& world, Node& layer) : world_(world), layer_(layer) {}

  std::unique_ptr<speech> Speech;
  std::unique_ptr<info> Info;

  Signal<> opened;
  Signal<> closedByTap;

  bool open() const { return Speech || Info; }

  speech& say(BalloonId words, Action afterClose = {});
  // A balloon with two answers and no close button.
  speech& ask(BalloonId words, Action left, Action right);
  info& inform(InfoId words, Action afterClose = {});

  // For a balloon that something other than its close button ends. Silent.
  void closeSpeech();
  void closeInfo();

  void press(Point point);
  // The next thing that waits for a balloon that has closed, if any.
  Action takeDue();

 private:
  void answer(Point point);
  void tickReminder(Point point);
  void closeByButton();

  zelvane& world_;
  Node& layer_;
  std::vector<Action> afterSpeech_;
  std::vector<Action> afterInfo_;
  std::vector<Action> due_;
  Action leftAnswer_;
  Action rightAnswer_;
};

// The pick-up reminder, whose tick box turns it off for good.
inline constexpr InfoId pickUpReminder = 4_info;

}  // namespace zv
