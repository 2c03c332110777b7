#pragma once

#include "lands/techville/hd.h"
#include "lands/techville/hd_plan.h"
#include "support/game_test.h"

// A player of the hd room with a true eye and a true finger, who goes by the same plan as the child.

namespace zv {

inline const hd& hdRoom(const Session& session) { return dynamic_cast<const hd&>(session.scene()); }

inline void untilPlaying(Session& session) {
  session.until([&] { return hdRoom(session).playing(); });
}

inline void dragRod(Session& session, std::size_t which, Point target) {
  const Clip& rod = *session.find(hdplan::rodGoals[which].symbol);
  const hdplan::Drag drag = hdplan::dragFor(rod.position(), rod.bounds(), target);
  session.press(drag.from);
  session.move((drag.from + drag.to) * 0.5);
  session.move(drag.to);
  session.release();
  session.frames();
}

inline void lowerShade(Session& session) {
  session.tap(hdplan::shadeTap(hdRoom(session).shade().bounds()));
  session.frames();
}

// From the closed opening balloon: the shade, the switch, and the rods in their slots.
inline void solveHdRoom(Session& session) {
  untilPlaying(session);
  lowerShade(session);
  session.tap(hdplan::switchTap);
  session.frames();
  for (std::size_t which = 0; which < hdplan::rodGoals.size(); ++which) {
    dragRod(session, which, hdplan::rodGoals[which].target);
  }
  session.frames();
}

}  // namespace zv
