#pragma once

#include <SDL.h>

#include "platform/platform.h"
#include "platform/sdl/viewport.h"

namespace zv::sdl {

// Turns SDL's events into the platform's.
//
// SDL also reports the first finger on the screen as the mouse, so the mouse is all that is listened to:
// nothing arrives twice, and a second finger or a resting palm cannot steal the pointer.
class EventRouter {
 public:
  explicit EventRouter(Platform& platform) : platform_(platform) {}

  // `window` is in the units of the pointer's position, which on a dense screen are not pixels.
  void route(const SDL_Event& event, const Viewport& window);

 private:
  void button(const SDL_MouseButtonEvent& event, Point place);
  void key(const SDL_KeyboardEvent& event);

  Platform& platform_;
  bool held_ = false;
};

}  // namespace zv::sdl
