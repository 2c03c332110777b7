#pragma once

#include "platform/platform.h"

// What the page and the device tell the game beyond its touches, which SDL brings.
namespace zv::web {

// For as long as it lives: the device's back button is the game's back key, and never leaves the page; the
// page going out of sight (another tab, the phone's home button, its screen turned off) deactivates the game,
// as on a phone; and each touch that the browser counts as a gesture starts the sound if it is held back,
// and asks for the full screen in landscape.
class PageEvents {
 public:
  explicit PageEvents(Platform& platform);
  PageEvents(const PageEvents&) = delete;
  PageEvents& operator=(const PageEvents&) = delete;
  ~PageEvents();

  // For the page's listeners.
  void back() { platform_.backKey.emit(); }
  void hidden() { platform_.deactivated.emit(); }

 private:
  Platform& platform_;
};

// Sizes the canvas anew to that share of the pixels that it would have (PixelShare), which the browser scales
// up to the screen.
void drawAtShare(double share);

// Once the game has quit: the page says so, and its next touch opens the game anew, as a phone opens an app.
void showClosed();

}  // namespace zv::web
