#pragma once

#include <optional>

#include "platform/clip.h"

namespace zv {

// What flashes up over a battle: the sign that names each verse, the puff of a strike, the note of a score.
class Fanfare : public Node {
 public:
  explicit Fanfare(const Display& display);

  void announceVerse(int verse);  // counted from 0
  void puff(Point place);
  void raiseNote(Point place);
  void driftNote();
  void dropNote() { Brainnote.removeFromParent(); }
  void freezeNote() { Brainnote.stop(); }

  // Once a frame, before anything is shown in it: takes away what has had its time.
  void tidy();

 private:
  const Display& display_;
  std::optional<Clip> sign_;
  int looptime = 0;
  Clip Brainpoof;
  Clip Brainnote;
};

}  // namespace zv
