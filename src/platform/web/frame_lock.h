#pragma once

namespace zv::web {

// For a test build's page that plays touches back frame by frame: the page says up to which frame the game
// may run, and the game's clock goes by its frames, as the headless driver's does, so that a run is the same
// however fast or slow the browser is. The frames due run several to a refresh, and the last is drawn; a
// picture still on its way holds them, as it always does. The page's events wait until the game has run up
// to that frame, so that a touch sent early still comes after it. Off unless such a build turns it on.
struct FrameLock {
  bool on = false;
  int until = 0;
  int pointerEvents = 0;  // routed while it was on, for the page to see that its touches arrived
};

FrameLock& frameLock();

}  // namespace zv::web
