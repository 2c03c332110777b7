// The part of the benchmarks that needs a process of its own. `zelvane-trial launch` shows the game's first
// picture and `zelvane-trial tour` visits every scene; either then prints its peak memory in mebibytes (MiB).

#include <fstream>
#include <iostream>

#include "bench/tour.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/speaker.h"
#include "platform/sdl/window.h"

namespace zv::bench {
namespace {

void report() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  if (double kilobytes = 0; status >> kilobytes) std::cout << kilobytes / 1024 << std::endl;
}

void launch() {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  Session session;
  session.platform().library.checkFiles();
  sdl::Window window("Zelvane", session.platform().library);
  sdl::Speaker speaker(session.platform().data);
  session.frames();
  speaker.play(session.platform().audio);
  window.show(session.platform().display.stage);
  report();
}

// At 1920 x 1280 and without a graphics card, so that every texture counts as the process's own memory.
void tour() {
  Session session;
  sdl::Camera camera(session.platform().library, sdl::playAreaAt(pixelsPerPoint));
  Mixer mixer(sdl::openMp3);
  for (const SceneId id : everyScene()) {
    visit(session, id);
    for (int frame = 0; frame < framesPerSecond; ++frame) {
      session.frames();
      mixer.mix(session.platform().audio.lastFrame());
      camera.renderer().draw(session.platform().display.stage);
      camera.renderer().foresee(session.platform().foreseen, session.platform().foreseenComing);
    }
  }
  report();
}

}  // namespace
}  // namespace zv::bench

int main(int count, char** words) {
  const std::string_view trial = count == 2 ? words[1] : "";
  if (trial != "launch" && trial != "tour") return EXIT_FAILURE;
  trial == "launch" ? zv::bench::launch() : zv::bench::tour();
}
