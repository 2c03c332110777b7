#include "platform/web/page.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, zvListenToPage, (void* events), {
  const listeners = Module.pageListeners = [];
  const listen = (target, type, handler) => {
    target.addEventListener(type, handler);
    listeners.push({target: target, type: type, handler: handler});
  };

  // A state of the game's own on top of the page's, put back after each back press, so that the button
  // always comes to the game and the page is left only by closing it.
  history.pushState({zelvane: true}, "");
  listen(window, 'popstate', () => {
    history.pushState({zelvane: true}, "");
    _zvPageBack(events);
  });
  listen(document, 'visibilitychange', () => {
    if (document.visibilityState == 'hidden') _zvPageHidden(events);
  });

  // Browsers hold sound and the full screen back until a gesture: a touch's end, a click, a key.
  const gesture = (event) => {
    const sound = Module.speaker && Module.speaker.context;
    if (sound && sound.state == 'suspended') sound.resume();
    if (event.pointerType != 'touch' || document.fullscreenElement || !document.fullscreenEnabled) return;
    document.documentElement.requestFullscreen({navigationUI: 'hide'})
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {});  // a browser that refuses leaves the page as it is, letterboxed
  };
  listen(document, 'pointerup', gesture);
  listen(document, 'keydown', gesture);
});

EM_JS(void, zvStopListeningToPage, (), {
  for (const listener of Module.pageListeners || []) listener.target.removeEventListener(listener.type, listener.handler);
  Module.pageListeners = [];
});

EM_JS(void, zvShowClosed, (), {
  document.body.classList.add('closed');
  // Only a touch made after the page is back in sight: the one that hid it may still be ending.
  Module.say('Zelvane is resting.\nTouch to play on.', () => location.reload());
});

// SDL sizes the canvas at the page's resizing, by the pixels that canvas_pixels.js gives to a point.
EM_JS(void, zvDrawAtShare, (double share), {
  Module.pixelShare = share;
  window.dispatchEvent(new Event('resize'));
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void zvPageBack(void* events) {
  static_cast<zv::web::PageEvents*>(events)->back();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zvPageHidden(void* events) {
  static_cast<zv::web::PageEvents*>(events)->hidden();
}

namespace zv::web {

PageEvents::PageEvents(Platform& platform) : platform_(platform) { zvListenToPage(this); }

PageEvents::~PageEvents() { zvStopListeningToPage(); }

void drawAtShare(double share) { zvDrawAtShare(share); }

void showClosed() { zvShowClosed(); }

}  // namespace zv::web
