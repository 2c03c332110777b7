// The host in a browser. It offers what the desktop's does (platform/sdl/host.h), but the page owns the
// loop: it calls one refresh at a time, and the game runs the frames that are due at each.

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "platform/data_error.h"
#include "platform/frame_pacer.h"
#include "platform/node.h"
#include "platform/pixel_share.h"
#include "platform/sdl/event_router.h"
#include "platform/sdl/host.h"
#include "platform/sdl/window.h"
#include "platform/web/frame_lock.h"
#include "platform/web/page.h"
#include "platform/web/speaker.h"

namespace zv::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// A wait shorter than this passes unnoticed on the last picture; over a longer one a gorg runs.
constexpr auto noticeableWait = std::chrono::milliseconds(300);

// A frame that takes longer, as a scene's first does, leaves its picture to the next refresh, which then
// has the whole of its time for decoding what the frame needs. Most frames take a few milliseconds.
constexpr auto heavyFrames = std::chrono::milliseconds(10);
constexpr Point signPlace{480, 320};
constexpr auto signFrame = std::chrono::milliseconds(1000 / 24);
// Under the frame lock: fast enough for a long replay, short enough that a refresh stays a refresh.
constexpr int lockedFramesPerRefresh = 8;

EM_JS(void, sayLoading, (bool loading), { Module.setStatus(loading ? "Loading" : ""); });
// While the page asks the player for something first, to turn the screen or to touch for a file that did not
// come, the game stands still, and then goes on from where it stood.
EM_JS(bool, pageHoldsGame, (), { return Module.holdsGame(); });
// How many frames the game has run, for whatever goes by the game's own time rather than the clock: a test
// that touches at a frame and holds for so many leaves the hero where it would on any browser, however slow.
EM_JS(void, tellFramesRun, (int frames), { Module.framesRun = frames; });

// All that lasts from one refresh of the page to the next.
struct Host {
  Platform& platform;
  Window window{"Zelvane", platform.library};
  web::Speaker speaker{platform.data};
  EventRouter router{platform};
  FramePacer pacer{Clock::now()};
  PixelShare pixels;
  std::optional<Clock::time_point> waitingSince;  // for a picture that must be drawn
  bool undrawn = false;                           // the last refresh ran frames that it did not draw
  bool held = false;                              // by the page, at the last refresh
  web::PageEvents page{platform};
  // Its pictures come with the first download, and it runs by the clock, since the game stands still.
  Clip sign{platform.display, "waiting"_art, signPlace};
};

// A game that has quit leaves the page as an app leaves a phone's screen, to be opened anew.
bool closedIfQuit(const Host& host) {
  if (!host.platform.quitting()) return false;
  emscripten_cancel_main_loop();
  web::showClosed();
  return true;
}

void showWaiting(Host& host) {
  const auto waited =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *host.waitingSince);
  host.sign.gotoAndStop(1 + static_cast<int>(waited / signFrame) % host.sign.totalFrames());
  // Only while even the last picture cannot be drawn again, the page says it in words.
  sayLoading(!host.window.showLastWith(host.sign));
}

// While a picture that must be drawn has not arrived, the game stands still and the last picture stays.
bool drawnWhole(Host& host) {
  const bool drawn = host.window.show(host.platform.display.stage);
  // Where the build has threads, the first pictures of the scenes that this one leads to are decoded beside
  // the page meanwhile, so that a switch finds them ready. Only once the scene's own are drawn: until then
  // those decoded ahead for it are not yet shown, and would make room for those of the scenes beyond.
  if (drawn) host.window.foresee(host.platform.foreseen, host.platform.foreseenIsPicked);
  if (drawn && host.waitingSince) {
    host.waitingSince.reset();
    host.pacer = FramePacer(Clock::now());
    sayLoading(false);
  } else if (!drawn && !host.waitingSince) {
    host.waitingSince = Clock::now();
  } else if (!drawn && host.window.awaitsFiles() && Clock::now() - *host.waitingSince > noticeableWait) {
    showWaiting(host);
  }
  return drawn;
}

// While the pictures of a scene that have all arrived are being decoded, a share at each refresh, the game
// runs on unseen and its sound goes on, as the desktop makes up for a hitch: for no longer than it would,
// and never while a file is on its way.
bool runsOnUnseen(const Host& host) {
  return !host.window.awaitsFiles() && Clock::now() - *host.waitingSince < FramePacer::longestCatchUp;
}

bool isPointer(const SDL_Event& event) {
  return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
         event.type == SDL_MOUSEBUTTONUP;
}

void routeEvents(Host& host) {
  web::FrameLock& lock = web::frameLock();
  if (lock.on && host.platform.display.frameCount() < lock.until) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (lock.on) {
      // The clock is the frames', which an event's own time must not move on.
      event.common.timestamp = 0;
      lock.pointerEvents += isPointer(event) ? 1 : 0;
    }
    host.router.route(event, host.window.pointerViewport());
  }
}

int takeDueFrames(Host& host, Clock::time_point now) {
  const web::FrameLock& lock = web::frameLock();
  if (!lock.on) return host.pacer.takeFramesToDraw(now);
  return std::clamp(lock.until - host.platform.display.frameCount(), 0, lockedFramesPerRefresh);
}

void setClock(Platform& platform) {
  const bool locked = web::frameLock().on;
  platform.setTime(locked ? std::int64_t{platform.display.frameCount()} * 1000 / framesPerSecond
                          : static_cast<std::int64_t>(SDL_GetTicks64()));
}

// A page too slow to draw each of the game's frames draws fewer pixels. What a wait for pictures holds back
// is not its speed; nor are the frames of the frame lock, several to a picture.
void judgePace(Host& host, int frames, int pictures) {
  if (host.waitingSince || host.held || web::frameLock().on) return;
  if (!host.pixels.ran(frames, pictures)) return;
  host.window.drawAtShare(host.pixels.share());
  web::drawAtShare(host.pixels.share());
  // Sizing the canvas wipes it, and the page would show it black until the next picture, which a wait for a
  // picture may hold back: the last is drawn again at once, at the new size.
  const Node nothing;
  host.window.showLastWith(nothing);
}

// A battle's beat clock keeps to the music where the output has got to in it; under the frame lock, to the
// frames, so that a replay runs as it ran.
void hearOutput(Host& host) {
  static const std::vector<Playhead> byTheFrames;
  host.platform.audio.hear(web::frameLock().on ? byTheFrames : host.speaker.heard());
}

// The pictures that it drew.
int runRefresh(Host& host) {
  if (pageHoldsGame()) {
    host.held = true;
    return 0;
  }
  // The time it stood still is not made up for.
  if (std::exchange(host.held, false)) host.pacer = FramePacer(Clock::now());
  routeEvents(host);
  if (closedIfQuit(host)) return 0;
  // A refresh decodes one share of the pictures: one that has drawn first leaves its frames' picture to the
  // next.
  const bool drawsFirst = std::exchange(host.undrawn, false) || host.waitingSince;
  const int pictures = drawsFirst && drawnWhole(host) ? 1 : 0;
  if (drawsFirst && pictures == 0 && !runsOnUnseen(host)) return 0;
  const auto began = Clock::now();
  const int frames = takeDueFrames(host, began);
  for (int frame = 0; frame < frames && !closedIfQuit(host); ++frame) {
    const double frameBegan = emscripten_get_now();
    setClock(host.platform);
    hearOutput(host);
    host.platform.runFrame();
    host.speaker.play(host.platform.audio, host.platform.display.frameCount(), frameBegan);
  }
  // As the driver does, the clock then stands at the frame's end for the touches that come before the next.
  if (web::frameLock().on) setClock(host.platform);
  if (frames == 0) return pictures;
  tellFramesRun(host.platform.display.frameCount());
  host.undrawn = drawsFirst || Clock::now() - began > heavyFrames;
  return pictures + (!host.undrawn && drawnWhole(host) ? 1 : 0);
}

void runDueFrames(Host& host) {
  const int before = host.platform.display.frameCount();
  const int pictures = runRefresh(host);
  judgePace(host, host.platform.display.frameCount() - before, pictures);
}

// What the page calls at each of its refreshes, 60 or more times a second on most screens.
void refresh(void* host) {
  // Nothing around this call can catch what it throws: the page called it, not the game.
  try {
    runDueFrames(*static_cast<Host*>(host));
  } catch (const DataError& error) {
    std::fprintf(stderr, "Zelvane cannot go on. %s\n", error.what());
    emscripten_cancel_main_loop();
  }
}

}  // namespace

// Where the page puts the data before the game starts.
std::filesystem::path dataFolder() { return "/data"; }

std::filesystem::path recordFolder() {
  const std::filesystem::path folder = "/records";
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  return failed ? "" : folder;
}

void runInWindow(Platform& platform) {
  // It lives as long as the page. Not on the stack: that is given back as this call is abandoned.
  auto* host = new Host{platform};
  // This does not return. It abandons the calls that led here without ending them: nothing that they hold
  // is destroyed, but only main()'s own frame of the stack stays, and the refreshes use the stack below it
  // again. So what the page's game needs lives on the heap (app/launch.cpp).
  emscripten_set_main_loop_arg(refresh, host, 0, true);
}

}  // namespace zv::sdl

namespace zv::web {

FrameLock& frameLock() {
  static FrameLock lock;
  return lock;
}

}  // namespace zv::web
