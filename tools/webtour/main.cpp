// The browser's game with one call more, for the figures of the page's memory: the page may enter any scene,
// as the driver's `enter` does, and so visit every land in a minute. Never served to players.

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "platform/data_error.h"
#include "platform/sdl/host.h"

namespace {

zv::Game* tour = nullptr;

}  // namespace

// Enters the scene of that number at its first arrival; false if there is no such scene.
extern "C" EMSCRIPTEN_KEEPALIVE bool tourEnter(int number) {
  const auto id = static_cast<zv::SceneId>(number);
  const zv::SceneRegistry::Entry* scene = zv::allScenes().find(id);
  if (!tour || !scene) return false;
  tour->world.menudown = false;
  tour->world.scenechange(id, scene->arrivals.front());
  return true;
}

int main() {
  using namespace zv;
  try {
    Platform platform({.dataFolder = sdl::dataFolder(),
                       .recordFolder = sdl::recordFolder(),
                       .seed = std::random_device()(),
                       .data = sdl::dataFiles()});
    Game game(platform);
    tour = &game;
    sdl::runInWindow(platform);
    return EXIT_SUCCESS;
  } catch (const DataError& error) {
    std::fprintf(stderr, "Zelvane cannot go on. %s\n", error.what());
    return EXIT_FAILURE;
  }
}
