#include "platform/sdl/host.h"

#include "platform/frame_pacer.h"
#include "platform/sdl/event_router.h"
#include "platform/sdl/speaker.h"
#include "platform/sdl/window.h"

namespace zv::sdl {
namespace {

using Clock = std::chrono::steady_clock;
using Text = Handle<char, SDL_free>;

// Sleeps until `due`, waking for each event as it comes so that it carries its true time.
void routeEventsUntil(Clock::time_point due, EventRouter& router, const Window& window,
                      const Platform& platform) {
  SDL_Event event;
  while (!platform.quitting()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
    if (!SDL_WaitEventTimeout(&event, left > 0 ? static_cast<int>(left) : 0)) return;
    router.route(event, window.pointerViewport());
  }
}

}  // namespace

std::filesystem::path dataFolder() {
  const Text base(made(SDL_GetBasePath(), "the game's folder"));
  return std::filesystem::path(base.get()) / "data";
}

std::shared_ptr<const DataFiles> dataFiles() { return std::make_shared<const DataFiles>(dataFolder()); }

// None where it cannot be made, such as where XDG_DATA_HOME names a file, nor where it would lie in whatever
// folder the game was started from. Without one the game is played unsaved, and Save says so.
std::filesystem::path recordFolder() {
  const Text folder(SDL_GetPrefPath(nullptr, "zelvane"));
  if (!folder || !std::filesystem::path(folder.get()).is_absolute()) return {};
  return folder.get();
}

void runInWindow(Platform& platform) {
  Window window("Zelvane", platform.library);
  Speaker speaker(platform.data);
  EventRouter router(platform);
  FramePacer pacer(Clock::now());
  while (!platform.quitting()) {
    const int frames = pacer.takeDueFrames(Clock::now());
    for (int frame = 0; frame < frames && !platform.quitting(); ++frame) {
      platform.setTime(static_cast<std::int64_t>(SDL_GetTicks64()));
      platform.runFrame();
      speaker.play(platform.audio);
    }
    if (frames > 0) {
      window.show(platform.display.stage);
      window.foresee(platform.foreseen, platform.foreseenComing);
    }
    routeEventsUntil(pacer.nextFrame(), router, window, platform);
  }
}

}  // namespace zv::sdl
