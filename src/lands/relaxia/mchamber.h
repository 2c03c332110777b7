#pragma once

#include "lands/relaxia/thought_chamber.h"
#include "menus/replay.h"

namespace zv {

// The thought chamber as a replay: session after session of thirty seconds, each starting with a shorter gap
// between worries, for as long as each ends with the field clear. The score is the worries flung away.
class mchamber : public ThoughtChamber {
 public:
  mchamber(zelvane& owner, Point entryPoint);

  int score() const { return thoughts; }
  int session() const { return round; }

 private:
  void sceneset() override;
  void playFrame() override;
  void flung(int index) override;
  void sessionEnd();
  void showScore() { replay.show("Thoughts = " + std::to_string(thoughts)); }
  // An empty label is not shown at all.
  void showTime(std::string text) {
    Timelabel.visible = !text.empty();
    Timelabel.field("mdtext").text = std::move(text);
  }

  Replay replay{*this, "mdeptanktext"_art, {480, 600}};
  Clip Timelabel = clip("mdeptanktimetext"_art, {480, 16});
  int nextthingmax;  // the first gap of the session that runs
  int round = 1;
  int thoughts = 0;
};

}  // namespace zv
