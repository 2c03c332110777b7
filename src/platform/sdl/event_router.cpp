/*
 * Moves the platform's clock on with each event, then passes on pointer, back key and closing
 * events, with positions turned from window units into points.
 */
#include "platform/sdl/event_router.h"

namespace zv::sdl {

void EventRouter::route(const SDL_Event& event, const Viewport& window) {
  // An event may have waited in the queue since before the last frame, so the clock is kept from
  // running backwards.
  platform_.setTime(std::max<std::int64_t>(platform_.now(), event.common.timestamp));
  const Matrix toPoints = window.toPixels.inverse();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      platform_.display.move(toPoints(Point{event.motion.x, event.motion.y}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      button(event.button, toPoints(Point{event.button.x, event.button.y}));
      break;
    case SDL_KEYDOWN:
      key(event.key);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      platform_.deactivated.emit();
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      // Listeners hear of the deactivation before the platform is told to quit.
      platform_.deactivated.emit();
      platform_.quit();
      break;
  }
}

void EventRouter::button(const SDL_MouseButtonEvent& event, Point place) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // Other buttons leave `held_` untouched, and a second press without a release between is
  // dropped.
  if (event.button != SDL_BUTTON_LEFT || std::exchange(held_, down) == down) return;
  if (down) {
    platform_.display.press(place);
  } else {
    platform_.display.release();
  }
}

void EventRouter::key(const SDL_KeyboardEvent& event) {
  const bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
  // Holding the key down counts once.
  if (back && !event.repeat) platform_.backKey.emit();
}

}  // namespace zv::sdl
